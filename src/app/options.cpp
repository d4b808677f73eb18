/*
 * Turns the argument list into an options value in one left-to-right pass, and supplies the help
 * text. Nothing here prints or exits: the first bad argument puts a message in error and returns
 * at once, so fields set before it keep their values and later arguments go unread. A repeated
 * option overwrites its earlier value. The --clock text goes through the timestamp parser, which
 * accepts it only when formatting the parsed moment gives the same text back.
 */
#include "app/options.h"

#include <cstdio>
#include <ctime>
#include <stdexcept>

#include "platform/engine/wall_clock.h"

namespace app {

std::string usage_text() {
    return "Usage: zelk [options]\n"
           "Zelk, a hero-collector game.\n\n"
           "Options:\n"
           "  --headless           run without a window (stepped clock, silent)\n"
           "  --script FILE        play the game from a script (see docs/architecture.md); - reads\n"
           "                       its lines from standard input and answers each on standard output\n"
           "  --data-dir DIR       keep the profile and preferences in DIR\n"
           "  --assets DIR         read the game's assets from DIR\n"
           "  --seed N             seed the random generator\n"
           "  --clock TIME         start the wall clock at TIME, e.g. 2027-01-05T21:07:03Z\n"
           "  --size WxH           window size (and headless screenshot size), default 540x960\n"
           "  --report-startup     print the start-up times and the peak memory to standard error\n"
           "  --settings           print the settings in force (secrets masked) and exit\n"
           "  --help               print this help and exit\n"
           "  --version            print the version and exit\n";
}

std::optional<std::chrono::system_clock::time_point> parse_utc_timestamp(const std::string& text) {
    int y, mo, d, h, mi, s;
    char tail = 0;
    // The last %c brings the count to 7 only when a character follows the seconds, and that
    // character must be Z. The widths are upper limits, so a one-digit month passes here and is
    // left to the comparison at the end.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 7 ||
        tail != 'Z')
        return std::nullopt;
    // The clock counts nanoseconds in 64 bits, which reach only from 1678 to 2262.
    if (y < 1970 || y > 2200) return std::nullopt;
    // Second 60 passes this check, but timegm carries it into the next minute, so the comparison
    // below refuses it.
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60) return std::nullopt;
    std::tm tm{};
    // tm counts years from 1900 and months from 0, so January 2027 becomes 127 and 0.
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    // timegm reads the fields as UTC, where mktime would apply the local zone. It also carries
    // overflow: 31 February 2027 becomes 3 March, which no longer matches the text.
    const auto at = std::chrono::system_clock::from_time_t(timegm(&tm));
    // Only the exact spelling of a real moment: no signs or blanks in the fields, no 31 February,
    // nothing after the Z.
    if (engine::iso8601_utc(at) != text) return std::nullopt;
    return at;
}

options parse_options(const std::vector<std::string>& args) {
    options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like and moves i past it, so the loop does not
        // read it as an option. On false the error is already set and the caller only has to
        // return.
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size()) {
                o.error = a + " needs a value";
                return false;
            }
            into = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless")
            o.headless = true;
        else if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--version")
            o.version = true;
        else if (a == "--settings")
            o.show_settings = true;
        else if (a == "--report-startup")
            o.report_startup = true;
        else if (a == "--size") {
            if (!value(v)) return o;
            int w = 0, h = 0;
            char tail = 0;
            // The %c catches trailing text: "540x960" converts two fields and passes, "540x960px"
            // converts three and is refused.
            if (std::sscanf(v.c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w < 90 || h < 160 || w > 8192 ||
                h > 8192) {
                o.error = "--size needs WIDTHxHEIGHT between 90x160 and 8192x8192, not '" + v + "'";
                return o;
            }
            o.width = w;
            o.height = h;
        } else if (a == "--script") {
            if (!value(o.script)) return o;
        } else if (a == "--data-dir") {
            if (!value(o.data_dir)) return o;
        } else if (a == "--assets") {
            if (!value(o.asset_dir)) return o;
        } else if (a == "--seed") {
            if (!value(v)) return o;
            try {
                // Digits only: stoull would take a sign and wrap "-1" round to the largest seed.
                if (v.empty() || v.find_first_not_of("0123456789") != std::string::npos)
                    throw std::invalid_argument(v);
                // A number above 18446744073709551615 makes stoull throw out_of_range, which the
                // catch below turns into the same message as a non-digit.
                o.seed = std::stoull(v);
            } catch (const std::exception&) {
                o.error = "--seed needs a whole number, not '" + v + "'";
                return o;
            }
        } else if (a == "--clock") {
            if (!value(v)) return o;
            o.clock = parse_utc_timestamp(v);
            if (!o.clock) {
                o.error = "--clock needs a UTC time like 2027-01-05T21:07:03Z, not '" + v + "'";
                return o;
            }
        } else {
            o.error = "unknown option '" + a + "'";
            return o;
        }
    }
    return o;
}

}  // namespace app
