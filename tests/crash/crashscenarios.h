#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

// What a child tells the parent: Ready once before its first operation,
// Begin with what it is about to write, Done once the write has returned.
struct Report {
    enum Kind : std::int32_t { Ready, Begin, Done, Error };
    std::int32_t kind = Ready;
    std::int32_t values[5] = {};
};

// The child's end of the pipe.
class Channel
{
public:
    explicit Channel(int fd)
        : m_fd(fd)
    {
    }
    void send(const Report& report);

private:
    int m_fd;
};

struct Verdict {
    int torn = 0; // records that are neither an old nor a new version
    int lost = 0; // changes reported done that are not in the file
    QString note; // what was wrong, for the log
};

// One operation of the program, run over and over by a child.
class Scenario
{
public:
    virtual ~Scenario() = default;
    [[nodiscard]] virtual const char* name() const = 0;
    // Writes the starting files into the current folder.
    virtual void prepare(int persons) = 0;
    // Whether the files have drifted far enough to start again.
    [[nodiscard]] virtual bool wantsFreshStart() const { return false; }
    // In the child: Ready, then the operation forever.
    virtual void runChild(Channel& channel, std::mt19937& random) = 0;
    // In the parent, after the start-up check: the files against the reports;
    // remembers what it found for the next round.
    [[nodiscard]] virtual Verdict check(const std::vector<Report>& reports) = 0;
};

[[nodiscard]] std::vector<std::unique_ptr<Scenario>> allScenarios();

// Two children append `each` persons at the same time; an empty text when
// the file then holds all of them under the ids 1..N, none twice.
[[nodiscard]] QString checkTwoCopiesAppending(int each);
