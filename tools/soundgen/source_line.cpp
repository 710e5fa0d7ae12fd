/*
 * Turns a text file into lists of words. readSourceLines loads the file and hands its text to
 * splitSourceLines, which keeps the lines that have words and labels each with its place.
 */
#include "source_line.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace soundgen {

std::vector<SourceLine> splitSourceLines(std::string_view text, std::string_view fileName) {
    std::vector<SourceLine> lines;
    std::istringstream in{std::string(text)};
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are dropped, so the numbers match the file
        // itself.
        ++number;
        // Splitting on whitespace also discards the carriage return that binary reading leaves on
        // CRLF lines.
        std::istringstream wordsIn(raw);
        SourceLine line{std::string(fileName) + ":" + std::to_string(number), {}};
        // Only a word starting with '#' opens a comment: G#4 is a note.
        for (std::string word; wordsIn >> word && word.front() != '#';) line.words.push_back(word);
        if (!line.words.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<SourceLine> readSourceLines(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << file.rdbuf();
    return splitSourceLines(text.str(), path.filename().string());
}

}  // namespace soundgen
