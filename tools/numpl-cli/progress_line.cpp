#include "tools/numpl-cli/progress_line.h"

#include <cstdio>
#include <string>

#include "tools/numpl-cli/console_output.h"

namespace {

// How often the line may be redrawn, and how often at least while the count stays.
constexpr std::chrono::milliseconds kLeastGap(100);
constexpr std::chrono::milliseconds kTick(1000);

std::string durationText(double seconds)
{
    char text[32];
    if (seconds < 60)
        std::snprintf(text, sizeof text, "%.1f s", seconds);
    else if (seconds < 3600)
        std::snprintf(text, sizeof text, "%d min %02d s", static_cast<int>(seconds) / 60,
                      static_cast<int>(seconds) % 60);
    else
        std::snprintf(text, sizeof text, "%d h %02d min", static_cast<int>(seconds) / 3600,
                      static_cast<int>(seconds) / 60 % 60);
    return text;
}

}  // namespace

ProgressLine::ProgressLine(long long total)
    : terminal_(isTerminal(stderr)), total_(total), start_(Clock::now()), drawn_(start_)
{
}

ProgressLine::~ProgressLine()
{
    clear();
}

void ProgressLine::update(long long done)
{
    if (!terminal_ || total_ <= 0)
        return;
    const Clock::time_point now = Clock::now();
    const Clock::duration since = now - drawn_;
    // At once when there is no line, on a new count now and then, and to tick the time.
    const bool due = width_ == 0 || (done != drawnDone_ && since >= kLeastGap) || since >= kTick;
    if (!due)
        return;
    const double elapsed = std::chrono::duration<double>(now - start_).count();
    std::string text = "numpl-cli: " + std::to_string(done) + " of " + std::to_string(total_) + " puzzles, " +
                       durationText(elapsed);
    if (done > 0 && done < total_)
        text += ", about " + durationText(elapsed / static_cast<double>(done) * static_cast<double>(total_ - done)) +
                " to go";
    // Blanks over what is left of a longer line before.
    const std::size_t width = text.size();
    if (width < width_)
        text += std::string(width_ - width, ' ');
    writeOwnText(stderr, "\r" + text);
    std::fflush(stderr);
    width_ = width;
    drawn_ = now;
    drawnDone_ = done;
}

void ProgressLine::clear()
{
    if (!terminal_ || width_ == 0)
        return;
    writeOwnText(stderr, "\r" + std::string(width_, ' ') + "\r");
    std::fflush(stderr);
    width_ = 0;
}
