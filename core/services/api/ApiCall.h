#pragma once

#include "core/services/api/ApiResponse.h"
#include "engine/scene/Routine.h"

namespace Platform::Core {

/// How a call ended. After a failure `data` is empty.
template <class T> struct ApiResult {
    T data{};
    std::optional<ApiError> error = {};
    explicit operator bool() const { return !error; }
};

/// A REST call under way. It runs to its end whether or not anybody listens, and copies share the outcome.
///
///     api->GetCashbackMe().Then(this, [this](const auto& records) { Show(records); },
///                               [this](const ApiError& error) { ShowFailure(error.message); });
///     const auto rules = co_await api->GetCashbackRules();
///     if (rules && rules.data) Show(*rules.data);
template <class T> class ApiCall {
public:
    static ApiCall Failed(ApiError error) {
        const ApiCall call;
        call.Fail(std::move(error));
        return call;
    }

    /// One of the two runs, once, unless `owner` is gone by then; at once when the call has already ended. Each takes
    /// its argument or nothing, and may be `nullptr`.
    template <class OnSuccess, class OnError = std::nullptr_t>
    void Then(const Owner& owner, OnSuccess onSuccess, OnError onError = nullptr) const {
        if constexpr (!std::is_null_pointer_v<OnSuccess>) (*waiting)->succeeded.Add(owner, std::move(onSuccess));
        if constexpr (!std::is_null_pointer_v<OnError>) (*waiting)->failed.Add(owner, std::move(onError));
        if (IsDone()) Notify();
    }

    bool IsDone() const { return outcome.IsSet(); }
    const ApiResult<T>& Outcome() const { return outcome.Value(); }
    auto operator co_await() const { return outcome.operator co_await(); }

    /// The same call, with its value passed through `convert`.
    template <class Convert> auto Map(Convert convert) const {
        const ApiCall<std::invoke_result_t<Convert, const T&>> mapped;
        Then(
            Forever(), [mapped, convert](const T& value) { mapped.Succeed(convert(value)); },
            [mapped](const ApiError& error) { mapped.Fail(error); });
        return mapped;
    }

    /// For whoever makes the call. The first outcome counts.
    void Succeed(T value) const { Settle({std::move(value)}); }
    void Fail(ApiError error) const { Settle({{}, std::move(error)}); }

private:
    struct Listeners {
        Event<T> succeeded;
        Event<ApiError> failed;
    };

    void Settle(ApiResult<T> result) const {
        outcome.Set(std::move(result));
        Notify();
    }

    void Notify() const {
        // A listener may drop the handle that we are called through, or add another listener.
        const Future<ApiResult<T>> kept = outcome;
        const std::unique_ptr<Listeners> due = std::exchange(*waiting, std::make_unique<Listeners>());
        if (kept.Value()) due->succeeded.Raise(kept.Value().data);
        else due->failed.Raise(*kept.Value().error);
    }

    Future<ApiResult<T>> outcome;
    std::shared_ptr<std::unique_ptr<Listeners>> waiting =
        std::make_shared<std::unique_ptr<Listeners>>(std::make_unique<Listeners>());
};

} // namespace Platform::Core
