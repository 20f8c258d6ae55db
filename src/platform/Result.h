#pragma once
// How a failure travels, everywhere but in the decimal engine (whose -1 is the register's own):
// a Status is success or a failure with its message for the user; a Result<T> is a value or such
// a failure. A report's failures show in the register's fixed texts through UserMessages; the
// Status it hands back then is Status::Shown(), a failure whose message the user has had.
#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace ecr {

class [[nodiscard]] Status {
  public:
    // Success.
    Status() = default;
    static Status Failure(std::string message) { return Status(std::move(message)); }
    // A failure whose message the user has had, or has from elsewhere (UserMessages, the
    // stream that failed): nothing more to tell.
    static Status Shown() { return Status(std::string()); }

    bool ok() const { return !failed_; }
    // The failure's text; empty on success and for a failure already shown.
    const std::string& message() const { return message_; }

  private:
    explicit Status(std::string message) : message_(std::move(message)), failed_(true) {}

    std::string message_;
    bool failed_ = false;
};

template <typename T>
class [[nodiscard]] Result {
  public:
    Result(T value) : value_(std::move(value)) {}  // NOLINT: a value is a success
    // A failure; `status` must not be ok.
    Result(Status status) : status_(std::move(status)) {  // NOLINT: so is a failure
        assert(!status_.ok());
    }

    bool ok() const { return value_.has_value(); }
    const std::string& message() const { return status_.message(); }
    // Success, or the failure, without the value.
    const Status& status() const { return status_; }

    // The value; only on success.
    T& value() & {
        assert(ok());
        return *value_;
    }
    const T& value() const& {
        assert(ok());
        return *value_;
    }
    T&& value() && {
        assert(ok());
        return std::move(*value_);
    }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

  private:
    std::optional<T> value_;
    Status status_;
};

}  // namespace ecr
