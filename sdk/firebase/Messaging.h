// The stand-in messaging SDK: token and message events (from any thread) and the notification permission
// request.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "firebase/Task.h"

namespace firebase::messaging {

// The SDK's error list; an SDK error's code is one of these.
enum class Error {
    None,
    Unknown,
    NoRegistrationToken,
    InvalidTopicName,
    FailedToSubscribeToTopic,
    FailedToUnsubscribeFromTopic,
    PermissionDenied,
};

// The error list's name of a code; "Unknown" for a code outside it.
std::string_view ErrorName(int code);

struct Message {
    std::string from;
    std::string messageId;
    std::map<std::string, std::string> data;
};

using TokenHandler = std::function<void(const std::string& token)>;
using MessageHandler = std::function<void(const Message& message)>;

// Handlers may be called from any thread. Each returns an id for removal.
int AddTokenReceived(TokenHandler handler);
int AddMessageReceived(MessageHandler handler);
void RemoveTokenReceived(int id);
void RemoveMessageReceived(int id);

// The continuation runs on a worker thread. Throws when the simulation says so.
void RequestPermissionAsync(Continuation<std::monostate> continuation);

}  // namespace firebase::messaging

namespace firebase::messaging::sim {

// Hands a token or a message to every subscribed handler on a new SDK worker thread.
void DeliverToken(const std::string& token);
void DeliverMessage(const Message& message);
int TokenHandlerCount();
int MessageHandlerCount();

}  // namespace firebase::messaging::sim
