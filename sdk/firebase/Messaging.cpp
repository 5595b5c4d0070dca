/*
 * Holds token and message handlers and calls them from worker threads. Registration returns an id
 * for removal; a delivery starts a worker that copies the handlers under the mutex and calls them
 * with it released, so a handler can add or remove handlers. The first token handler also sets off
 * delivery of the scripted token. Permission requests answer through Deliver.
 */
#include "firebase/Messaging.h"

#include <array>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "firebase/Journal.h"
#include "firebase/SimDetail.h"

namespace firebase::messaging {
namespace {

struct State {
    std::mutex mutex;
    // One counter serves both maps, so a token handler's id never matches a message handler.
    // ResetMessaging leaves it running, so an id from before a reset cannot remove a newer
    // handler.
    int nextId = 1;
    std::map<int, TokenHandler> tokenHandlers;
    std::map<int, MessageHandler> messageHandlers;
    // Set by the first token handler, even when the setting has no token at that time; handlers
    // added later do not set off a delivery.
    bool tokenSent = false;
};

State& S() {
    static State s;
    return s;
}

// Map order is id order, so handlers run in the order they were added.
template <class H>
std::vector<H> Snapshot(const std::map<int, H>& handlers) {
    std::vector<H> all;
    for (const auto& [id, h] : handlers) {
        all.push_back(h);
    }
    return all;
}

}  // namespace

std::string_view ErrorName(int code) {
    static constexpr std::array<std::string_view, 7> kNames = {
        "None",
        "Unknown",
        "NoRegistrationToken",
        "InvalidTopicName",
        "FailedToSubscribeToTopic",
        "FailedToUnsubscribeFromTopic",
        "PermissionDenied",
    };
    // Tested before the cast, since -1 as std::size_t would be a huge index. -1 and 7 both give
    // "Unknown", as code 1 does.
    if (code < 0 || code >= static_cast<int>(kNames.size())) {
        return "Unknown";
    }
    return kNames[static_cast<std::size_t>(code)];
}

int AddTokenReceived(TokenHandler handler) {
    firebase::sim::Journal::Record("messaging.AddTokenReceived");
    bool first = false;
    int id = 0;
    {
        // This scope ends before DeliverToken, whose worker needs the same mutex.
        std::lock_guard lock(S().mutex);
        id = S().nextId++;
        S().tokenHandlers[id] = std::move(handler);
        first = !S().tokenSent;
        S().tokenSent = true;
    }
    // The SDK hands out its registration token once it has a listener.
    if (auto token = firebase::sim::Current().token; first && token) {
        sim::DeliverToken(*token);
    }
    return id;
}

int AddMessageReceived(MessageHandler handler) {
    firebase::sim::Journal::Record("messaging.AddMessageReceived");
    std::lock_guard lock(S().mutex);
    const int id = S().nextId++;
    S().messageHandlers[id] = std::move(handler);
    return id;
}

void RemoveTokenReceived(int id) {
    firebase::sim::Journal::Record("messaging.RemoveTokenReceived");
    std::lock_guard lock(S().mutex);
    // An id that is unknown or already removed erases nothing.
    S().tokenHandlers.erase(id);
}

void RemoveMessageReceived(int id) {
    firebase::sim::Journal::Record("messaging.RemoveMessageReceived");
    std::lock_guard lock(S().mutex);
    S().messageHandlers.erase(id);
}

void RequestPermissionAsync(Continuation<std::monostate> continuation) {
    const auto settings = firebase::sim::Current();
    firebase::sim::Journal::Record("messaging.RequestPermissionAsync");
    // The throw reaches the caller at once, and the continuation is then not called.
    if (settings.permissionThrows) {
        throw std::runtime_error(*settings.permissionThrows);
    }
    auto task = firebase::sim::detail::MakeTask(settings.permission, std::monostate{});
    firebase::sim::detail::Deliver(firebase::sim::Op::Permission, settings.permission.delivery, true,
                                   [continuation, task] { continuation(task); });
}

namespace sim {

void DeliverToken(const std::string& token) {
    // The token is a secret of this install: the journal notes only that one was delivered.
    firebase::sim::Journal::Record("messaging.DeliverToken");
    // The handlers are read when the worker runs, so one added after this call may still get the
    // token; one removed after the copy is still called.
    firebase::sim::detail::SpawnWorker([token] {
        std::vector<TokenHandler> handlers;
        {
            std::lock_guard lock(S().mutex);
            handlers = Snapshot(S().tokenHandlers);
        }
        for (auto& h : handlers) {
            h(token);
        }
    });
}

void DeliverMessage(const Message& message) {
    firebase::sim::Journal::Record(
        "messaging.DeliverMessage",
        nlohmann::json({{"from", message.from}, {"id", message.messageId}}).dump());
    // The message is captured by value, because the caller's object may be gone when the worker
    // runs.
    firebase::sim::detail::SpawnWorker([message] {
        std::vector<MessageHandler> handlers;
        {
            std::lock_guard lock(S().mutex);
            handlers = Snapshot(S().messageHandlers);
        }
        for (auto& h : handlers) {
            h(message);
        }
    });
}

int TokenHandlerCount() {
    std::lock_guard lock(S().mutex);
    return static_cast<int>(S().tokenHandlers.size());
}

int MessageHandlerCount() {
    std::lock_guard lock(S().mutex);
    return static_cast<int>(S().messageHandlers.size());
}

}  // namespace sim
}  // namespace firebase::messaging

namespace firebase::sim::detail {

void ResetMessaging() {
    auto& s = firebase::messaging::S();
    std::lock_guard lock(s.mutex);
    s.tokenHandlers.clear();
    s.messageHandlers.clear();
    s.tokenSent = false;
}

}  // namespace firebase::sim::detail
