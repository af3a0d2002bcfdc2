#pragma once
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace engine {

// Why something failed: what went wrong, in which file, and where inside it (a row and field,
// a JSON path, a byte). Every function that reports a failure's reason returns one of these,
// inside a Result.
struct Problem {
    std::string message;
    std::string file;  // the file or address it is about; may be empty
    std::string where; // inside that file: "row 3, field Id", "$.bones[2]", "byte 17"; may be empty

    Problem() = default;
    explicit Problem(std::string message_, std::string file_ = {}, std::string where_ = {})
        : message(std::move(message_)), file(std::move(file_)), where(std::move(where_)) {}

    // "file: where: message", leaving out the parts that are empty.
    std::string Text() const {
        std::string text;
        if (!file.empty())
            text += file + ": ";
        if (!where.empty())
            text += where + ": ";
        return text + message;
    }
    // The same problem, its place told from an enclosing `path`: "clips[1]" and "name" give
    // "clips[1].name".
    Problem Within(const std::string& path) && {
        where = where.empty() ? path : path + "." + where;
        return std::move(*this);
    }
    // The same problem, told as being in `file` when it names none yet.
    Problem In(const std::string& file_) && {
        if (file.empty())
            file = file_;
        return std::move(*this);
    }
};

// A value, or the problem that kept it from being made.
template <class T> class [[nodiscard]] Result {
public:
    Result(T value) : _state(std::move(value)) {}
    Result(Problem problem) : _state(std::move(problem)) {}

    bool Ok() const { return _state.index() == 0; }
    explicit operator bool() const { return Ok(); }
    T& Value() & { return std::get<0>(_state); }
    const T& Value() const& { return std::get<0>(_state); }
    T&& Value() && { return std::get<0>(std::move(_state)); }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }
    T& operator*() & { return Value(); }
    const T& operator*() const& { return Value(); }
    const Problem& Error() const { return std::get<1>(_state); }
    Problem&& TakeError() { return std::get<1>(std::move(_state)); }

private:
    std::variant<T, Problem> _state;
};

// Success, or the problem that stopped it.
template <> class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Problem problem) : _problem(std::move(problem)) {}

    bool Ok() const { return !_problem.has_value(); }
    explicit operator bool() const { return Ok(); }
    const Problem& Error() const { return *_problem; }
    Problem&& TakeError() { return std::move(*_problem); }

private:
    std::optional<Problem> _problem;
};

using Status = Result<void>;

} // namespace engine
