#pragma once

#include <string>
#include <string_view>

/// Every fault line of the log fails the running test, unless the test expects it.
namespace testing_support {

/// While it lives, fault lines that contain `text` are allowed, and at least one must come.
class ExpectFault {
public:
    explicit ExpectFault(std::string text);
    ExpectFault(const ExpectFault&) = delete;
    ExpectFault& operator=(const ExpectFault&) = delete;
    ~ExpectFault();

    int count() const;

private:
    friend void watchLog();

    std::string text_;
    int count_ = 0;
};

/// Routes the engine's log to the test framework. Called once, by `main`.
void watchLog();

/// Whether a line of any level so far has contained `text`.
bool wasLogged(std::string_view text);

} // namespace testing_support

using testing_support::ExpectFault;
using testing_support::wasLogged;
