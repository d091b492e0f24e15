#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace haldrim {

// Why something was not done, as the user is told it: the system's errno or
// one of the program's own numbers (0 when it has none), its description,
// and what it is about (a file's path) when the description does not say.
// A failure with neither number nor description is a cancel: the user chose
// not to go on and is told nothing.
struct Failure {
    Failure() = default;
    Failure(std::int32_t failureNumber, std::string text, std::string subject = {})
        : number(failureNumber), description(std::move(text)), about(std::move(subject)) {}

    std::int32_t number = 0;
    std::string description;
    std::string about;

    static Failure cancelled() { return {}; }
    bool isCancel() const { return number == 0 && description.empty(); }

    bool operator==(const Failure&) const = default;
};

// A failed system call: errno and the system's text for it.
Failure systemFailure(int errorNumber, std::string about = {});

// What an action that may fail gives back: its value, or why it failed.
template <typename T = void>
class Result {
public:
    // Not explicit: an action returns its value, or its failure.
    Result(T value) : m_outcome(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : m_outcome(std::in_place_index<1>, std::move(failure)) {}

    bool succeeded() const { return m_outcome.index() == 0; }
    explicit operator bool() const { return succeeded(); }

    // Only of a result that succeeded.
    const T& value() const& { return std::get<0>(m_outcome); }
    T&& value() && { return std::get<0>(std::move(m_outcome)); }
    // Only of a result that failed.
    const Failure& failure() const { return std::get<1>(m_outcome); }

private:
    std::variant<T, Failure> m_outcome;
};

// An action that gives back nothing but whether it was done.
template <>
class Result<void> {
public:
    Result() = default;
    Result(Failure failure) : m_failure(std::move(failure)) {}

    bool succeeded() const { return !m_failure.has_value(); }
    explicit operator bool() const { return succeeded(); }

    // Only of a result that failed.
    const Failure& failure() const { return *m_failure; }

private:
    std::optional<Failure> m_failure;
};

}  // namespace haldrim
