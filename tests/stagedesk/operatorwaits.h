#pragma once

namespace StageDeskTest {

// The operator the whole-window tests play waits, as one does while the busy cursor shows:
// a press, key or drop on the window editing widgets while a window write is awaited is
// held until the write has ended (at most a minute), then delivered. A test of what the
// program does with input that comes while it waits turns the patience off meanwhile.
class OperatorWaits
{
public:
    static void install();
    // While one lives, input goes through at once and meets the program's own wait.
    class Impatient
    {
    public:
        Impatient();
        ~Impatient();
        Impatient(const Impatient &) = delete;
        Impatient &operator=(const Impatient &) = delete;
    };
};

} // namespace StageDeskTest
