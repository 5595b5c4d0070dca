// Results of the SDK's asynchronous operations: cancelled, faulted with (nested) errors, or completed.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace firebase {

// An error raised by the SDK itself, carrying the SDK's error code.
class FirebaseException : public std::runtime_error {
public:
    FirebaseException(int errorCode, const std::string& message)
        : std::runtime_error(message), errorCode_(errorCode) {}
    int ErrorCode() const { return errorCode_; }

private:
    int errorCode_;
};

// The error of a faulted task: either one error (an SDK error when it has a code) or a group of inner errors.
struct TaskError {
    std::string message;
    std::optional<int> errorCode;  // set for SDK errors
    std::vector<TaskError> inner;  // non-empty for a group

    // The single errors of the whole tree, depth first.
    std::vector<TaskError> Flatten() const;
};

enum class TaskStatus { Pending, Completed, Cancelled, Faulted };

template <class T>
struct Task {
    TaskStatus status = TaskStatus::Pending;
    T result{};
    std::optional<TaskError> error;  // set when faulted

    bool IsCompleted() const { return status != TaskStatus::Pending; }
    bool IsCanceled() const { return status == TaskStatus::Cancelled; }
    bool IsFaulted() const { return status == TaskStatus::Faulted; }
};

using VoidTask = Task<std::monostate>;

template <class T>
using Continuation = std::function<void(const Task<T>&)>;

inline std::vector<TaskError> TaskError::Flatten() const {
    if (inner.empty()) {
        return {*this};
    }
    std::vector<TaskError> all;
    for (const auto& e : inner) {
        auto leaves = e.Flatten();
        all.insert(all.end(), leaves.begin(), leaves.end());
    }
    return all;
}

}  // namespace firebase
