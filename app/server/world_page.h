#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "app/server/world_store.h"

// The world table as a page in the game's look (the desert sky, the highscores' black rows in
// white), readable on a phone: every name goes through html_text, so a name is only ever text.
std::string world_page(const std::vector<TopRow>& rows);

// Text for HTML, its markup characters written as references.
std::string html_text(std::string_view text);
// A run's time as the highscore table writes it: hours:minutes:seconds, no leading zeros.
std::string run_time(std::int64_t seconds);
// A Unix time as an ISO 8601 UTC date and time (2026-11-01T12:00:00Z).
std::string iso_date(std::int64_t unix_time);
