/*
 * Reads one script line at a time and turns it into a call on the play driver. Words splits the
 * line and converts its arguments, and a table pairs each usage text with the function that
 * carries it out. PlayScript::Run finds the verb in that table, checks the number of words and the
 * place of `start`, then runs the command. Mistakes are thrown as PlayFailure, which leaves it to
 * the caller to name the line and stop.
 */
#include "tests/support/play_script.h"

#include <fmt/format.h>

#include <iomanip>
#include <sstream>

#include "engine/base/text.h"
#include "engine/render/screen.h"

using namespace engine;

namespace test {
namespace {

/// The words of a line, up to a `#`. Quotes keep blanks in a word.
class Words {
public:
    // Only a word that begins with `#` ends the line, so `a#b` stays a word.
    explicit Words(const std::string& line) {
        std::istringstream stream(line);
        for (std::string word; stream >> std::quoted(word) && !word.starts_with('#');) _words.push_back(word);
    }

    std::size_t Count() const { return _words.size(); }
    std::string Text(std::size_t index) const { return index < Count() ? _words[index] : ""; }

    // The fallback is for a word left out; one that is there but is not a number throws.
    float Number(std::size_t index, float whenAbsent = 0.f) const {
        if (index >= Count()) return whenAbsent;
        if (const auto number = ParseNumber(_words[index])) return static_cast<float>(*number);
        throw PlayFailure("'" + _words[index] + "' is not a number");
    }

    // Reads `120,80` as a point, and whatever is not exactly two numbers as a name for the driver
    // to look up. The word must exist, since `_words` is indexed unchecked; Run's count of words
    // sees to that, as no usage puts a T in brackets.
    Target Place(std::size_t index) const {
        const std::vector<std::string> parts = Split(_words[index], ',');
        // With a single part, front and back are the same word, so the size is tested as well
        // before the pair counts as a point.
        const auto x = ParseNumber(parts.front()), y = ParseNumber(parts.back());
        if (parts.size() == 2 && x && y) {
            // A finger can only touch the glass: a point beyond it is a mistake in the script, not a tap on nothing.
            // The script's points are the window's; the game's are its view's, which bars may border.
            const Vec2 window = Screen::WindowSize();
            if (*x < 0 || *y < 0 || *x > window.x || *y > window.y)
                throw PlayFailure(fmt::format("{} is off the {}x{} screen", _words[index], window.x, window.y));
            // Script points count y down from the top, and this turns it to count up from the
            // bottom: in a window 720 high, a y of 20 becomes 700.
            const Vec2 point = Screen::FromWindow(Vec2(*x, window.y - *y));
            if (!Rect::FromMinMax({}, Screen::Size()).Contains(point))
                throw PlayFailure(fmt::format("{} is on a bar beside the picture", _words[index]));
            return point;
        }
        return _words[index];
    }

private:
    std::vector<std::string> _words;
};

/// Fails unless the first run ends in free play.
void FollowTheHand(PlayDriver& play, float seconds) {
    // The summary is printed before the check, so a run that fails still shows how far it came.
    const FollowReport report = play.Follow(seconds);
    fmt::print("{}\n", report.Summary());
    if (!report.finished) throw PlayFailure(fmt::format("the first run did not reach free play in {} s", seconds));
}

// The usage text is more than help: Run takes the verb and the permitted number of words from it.
// Each argument must therefore be one word, and each optional one must have its own bracket.
struct Command {
    /// Words in brackets may be left out.
    std::string usage;
    void (*run)(PlayDriver& play, const Words& words);
};

// clang-format off
const Command kCommands[] = {
    {"start [SCENE]",       [](auto& play, auto& w) { play.Start(w.Text(1)); }},
    {"enter SCENE",         [](auto& play, auto& w) { play.Enter(w.Text(1)); }},
    {"wait SECONDS",        [](auto& play, auto& w) { play.Wait(w.Number(1)); }},
    {"until SCENE [SECONDS]", [](auto& play, auto& w) { play.UntilScene(w.Text(1), w.Number(2, play.kPatience)); }},
    {"await T [SECONDS]",   [](auto& play, auto& w) { play.UntilReachable(w.Place(1), w.Number(2, play.kPatience)); }},
    {"tap T",               [](auto& play, auto& w) { play.Tap(w.Place(1)); }},
    {"drag T T [SECONDS]",  [](auto& play, auto& w) { play.Drag(w.Place(1), w.Place(2), w.Number(3, 0.4f)); }},
    {"rub T SECONDS",       [](auto& play, auto& w) { play.Rub(w.Place(1), w.Number(2)); }},
    {"press T",             [](auto& play, auto& w) { play.Press(w.Place(1)); }},
    {"move T [SECONDS]",    [](auto& play, auto& w) { play.MoveTo(w.Place(1), w.Number(2, 0.3f)); }},
    {"scrub T SECONDS",     [](auto& play, auto& w) { play.Scrub(w.Place(1), w.Number(2)); }},
    {"release",             [](auto& play, auto&) { play.Release(); }},
    {"pinch T FACTOR [DEGREES]", [](auto& play, auto& w) { play.Pinch(w.Place(1), w.Number(2), w.Number(3)); }},
    {"back",                [](auto& play, auto&) { play.Back(); }},
    {"type TEXT",           [](auto& play, auto& w) { play.Type(w.Text(1)); }},
    {"monkey SECONDS",      [](auto& play, auto& w) { play.Monkey(w.Number(1)); }},
    {"follow SECONDS",      [](auto& play, auto& w) { FollowTheHand(play, w.Number(1)); }},
    {"shot FILE",           [](auto& play, auto& w) { play.Shot(w.Text(1)); }},
    {"scene",               [](auto& play, auto&) { fmt::print("{}\n", play.Scene()); }},
    {"tree",                [](auto& play, auto&) { fmt::print("{}", play.Tree()); }},
};
// clang-format on

}  // namespace

PlayScript::Next PlayScript::Run(const std::string& line) {
    const Words words(line);
    const std::string verb = words.Text(0);
    if (words.Count() == 0) return Next::GoOn;
    // `quit` and `kill` are answered ahead of the table, so they are allowed even before `start`.
    if (verb == "quit") return Next::Quit;
    if (verb == "kill") return Next::Kill;

    for (const Command& command : kCommands) {
        const Words usage(command.usage);
        if (usage.Text(0) != verb) continue;
        // Each `[` stands for one word that may be missing: `pinch T FACTOR [DEGREES]` has four
        // words and one bracket, so a line of three or four passes.
        const auto optional = static_cast<std::size_t>(std::ranges::count(command.usage, '['));
        if (words.Count() > usage.Count() || words.Count() + optional < usage.Count())
            throw PlayFailure("usage: " + command.usage);
        // The exchange gives the old flag and sets it in one go. The two sides are equal in just
        // the two wrong cases: another command first (false, false) and a second `start` (true,
        // true).
        if (std::exchange(_hasStarted, true) == (verb == "start"))
            throw PlayFailure("a script has one 'start', before all else");
        command.run(_driver, words);
        return Next::GoOn;
    }
    throw PlayFailure("there is no command '" + verb + "'");
}

}  // namespace test
