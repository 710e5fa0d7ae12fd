#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Unpacks a zlib stream (a deflate stream behind a two-byte header, its Adler-32 sum after it),
// as PNG keeps its pixels. The page has no zlib of its own to call, and decoding here gives the
// same bytes on every backend. `out` is appended to; `expected` only sizes it ahead. False for
// anything damaged: a bad header, a bad code, a stream cut short, a wrong sum, more than
// `limit` bytes.
bool inflate_zlib(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>& out, std::size_t expected,
                  std::size_t limit);
