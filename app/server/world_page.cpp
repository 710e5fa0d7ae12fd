/*
 * Builds the world table's HTML as one string and formats the values shown in it. kHead opens the
 * document as far as the main element; world_page adds one table row per TopRow, in the order
 * given, or a single sentence when there are none, then closes what kHead opened. Names of players
 * and hats pass through html_text on their way into the markup, while numbers are written
 * directly. iso_date serves the JSON answer of the API, not the page.
 */
#include "app/server/world_page.h"

#include <ctime>

#include "boot/globals.h"
#include "hats/hat_catalogue.h"

namespace {
// The page's look: the sky of the run (top to horizon), its dunes, the highscores' black rows.
constexpr const char* kHead = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Whisker Dash: the world table</title>
<style>
html { background: #f3d9a4; }
body {
  margin: 0;
  min-height: 100vh;
  font-family: "DejaVu Sans", Verdana, sans-serif;
  font-weight: bold;
  color: #4a2a1f;
  background: linear-gradient(#e47f66, #ef9c78 30%, #f8c596 60%, #fde6c4 80%, #ecb57c 80%, #f3d9a4);
  background-attachment: fixed;
}
main { max-width: 720px; margin: 0 auto; padding: 16px 8px 32px; }
h1 { margin: 0 0 4px; font-size: 28px; color: #fff4e3; text-shadow: 2px 2px 0 #4a2a1f; text-align: center; }
p { margin: 0 0 14px; font-size: 13px; text-align: center; }
table { width: 100%; border-collapse: separate; border-spacing: 0 4px; font-size: 16px; }
th { text-align: left; padding: 2px 8px; font-size: 14px; }
td { background: #000; color: #fff; padding: 8px; white-space: nowrap; }
td:first-child { border-radius: 8px 0 0 8px; width: 1%; }
td:last-child { border-radius: 0 8px 8px 0; }
td.name { white-space: normal; overflow-wrap: anywhere; }
.points, .time { text-align: right; width: 1%; }
.hat { font-weight: normal; font-size: 13px; color: #f3d9a4; }
@media (max-width: 480px) { table { font-size: 14px; } th, td { padding: 6px 5px; } .hat { display: none; } }
</style>
</head>
<body>
<main>
<h1>World table</h1>
<p>Every score here is the one its run's inputs make under the game's rules: the server played each run again.</p>
)";

std::string hat_name(int hat) {
    // Hat 0 means none is worn; the empty name makes world_page leave out the hat's span.
    if (hat == 0) return "";
    HatRecord h;
    hat_stats(hat, h);
    return h.itemname;
}
}  // namespace

// One pass over the input, so the ampersand of a reference just written is not escaped again: <b>
// becomes &lt;b&gt;. Bytes of multi-byte UTF-8 characters match no case and are copied unchanged.
std::string html_text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string run_time(std::int64_t t) {
    // Hours are not wrapped into days: 3725 gives 1:2:5 and 90000 gives 25:0:0.
    return std::to_string(t / 3600) + ":" + std::to_string(t / 60 % 60) + ":" + std::to_string(t % 60);
}

std::string iso_date(std::int64_t unix_time) {
    const auto t = static_cast<std::time_t>(unix_time);
    // gmtime_r fills this local struct, where gmtime would share one buffer between the HTTP
    // threads.
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

std::string world_page(const std::vector<TopRow>& rows) {
    std::string page = kHead;
    if (rows.empty()) {
        page += "<p>No run has been kept yet.</p>\n";
    } else {
        page +=
            "<table>\n<tr><th></th><th>NAME</th><th class=\"points\">POINTS</th><th class=\"time\">TIME</th></tr>\n";
        for (const TopRow& r : rows) {
            const std::string hat = hat_name(r.hat);
            // The bdi element isolates the name's text direction, so a right-to-left name cannot
            // reorder the hat beside it.
            page +=
                "<tr><td>" + std::to_string(r.rank) + ".</td><td class=\"name\"><bdi>" + html_text(r.name) + "</bdi>";
            if (!hat.empty()) page += " <span class=\"hat\">" + html_text(hat) + "</span>";
            page += "</td><td class=\"points\">" + std::to_string(r.points) + "</td><td class=\"time\">" +
                    run_time(r.seconds) + "</td></tr>\n";
        }
        page += "</table>\n";
    }
    page += "</main>\n</body>\n</html>\n";
    return page;
}
