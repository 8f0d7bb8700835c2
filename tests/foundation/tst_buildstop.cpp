// What run.sh reads from a failed build's output: whether errors stopped it (the build is
// not tried again) or only warnings that -Werror made errors (it is built again without).
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>

namespace {

// One build output and the verdict expected for it; an empty cause means that the output shows
// neither errors nor warnings turned into errors.
struct StopCase
{
    const char *what;
    const char *output;
    const char *cause; // the first line lumeo_build_stop_cause prints
};

// GoogleTest finds this overload by the argument's type and prints the row's name instead of the
// bytes of its pointers.
void PrintTo(const StopCase &row, std::ostream *out)
{
    *out << row.what;
}

// Feeds the output to the shell function on standard input and returns the first line it prints,
// or an empty string if it prints nothing.
QString stopCause(const char *output)
{
    QProcess shell;
    // With bash -c, the first argument after the command becomes $0, so the script's path reaches
    // source without being pasted into the command text.
    shell.start(QStringLiteral("bash"),
                {QStringLiteral("-c"), QStringLiteral("source \"$0\" && lumeo_build_stop_cause"),
                 QStringLiteral(LUMEO_SOURCE_DIR "/scripts/common.sh")});
    // The text in parentheses equals no expected cause, so a missing bash fails each row, even the
    // one that expects an empty cause.
    if (!shell.waitForStarted(10000))
        return QStringLiteral("(bash did not start)");
    shell.write(output);
    // Bash sees the end of its input once this channel is closed; a command that reads to the end
    // would otherwise hang until the timeout below.
    shell.closeWriteChannel();
    shell.waitForFinished(10000);
    return QString::fromUtf8(shell.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0);
}

class BuildStop : public ::testing::TestWithParam<StopCase>
{
};

} // namespace

// A row with both a promoted warning and a real error expects "errors", because building again
// without -Werror would still stop at the undeclared name. The last row has "error:" inside a
// quoted source line, which must not count as a compiler's message.
TEST_P(BuildStop, IsToldAsTheCompilerAndTheLinkerSayIt)
{
    EXPECT_EQ(stopCause(GetParam().output).toStdString(), GetParam().cause);
}

// The compilers' own lines, as GCC 12 and clang 14 print them.
INSTANTIATE_TEST_SUITE_P(
    Outputs, BuildStop,
    ::testing::Values(
        StopCase{"a GCC warning", "w.cpp: In function 'int f()':\n"
                                  "w.cpp:1:14: error: unused variable 'unused' [-Werror=unused-variable]\n"
                                  "    1 | int f(){ int unused; return 0; }\n"
                                  "cc1plus: all warnings being treated as errors\n"
                                  "ninja: build stopped: subcommand failed.\n",
                 "warnings"},
        StopCase{"a clang warning", "w.cpp:1:14: error: unused variable 'unused' [-Werror,-Wunused-variable]\n"
                                    "int f(){ int unused; return 0; }\n"
                                    "1 error generated.\n",
                 "warnings"},
        StopCase{"a GCC error beside a warning",
                 "w.cpp:1:14: error: unused variable 'unused' [-Werror=unused-variable]\n"
                 "cc1plus: all warnings being treated as errors\n"
                 "e.cpp:1:17: error: 'undefined_name' was not declared in this scope\n"
                 "    1 | int f(){ return undefined_name; }\n",
                 "errors"},
        StopCase{"a clang error", "e.cpp:1:17: error: use of undeclared identifier 'undefined_name'\n"
                                  "1 error generated.\n",
                 "errors"},
        StopCase{"a missing header", "e.cpp:1:10: fatal error: missing.h: No such file or directory\n", "errors"},
        StopCase{"a link error", "/usr/bin/ld: l.o: in function `main':\n"
                                 "l.cpp:(.text+0x5): undefined reference to `g()'\n"
                                 "collect2: error: ld returned 1 exit status\n",
                 "errors"},
        StopCase{"a configure error", "CMake Error at CMakeLists.txt:3 (add_subdirectory):\n", "errors"},
        StopCase{"a source line that reads like an error", "    12 |     qWarning(\"error: %s\", what);\n"
                                                           "ninja: build stopped: interrupted by user.\n",
                 ""}));
