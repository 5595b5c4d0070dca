/*
 * Subscribes to messaging tokens and messages and asks for the permission, with the answers
 * arriving on worker threads. Each test therefore joins the workers before it reads what a handler
 * recorded. Failures come by two routes, both scripted: a faulted task handed to the continuation,
 * or an exception thrown by the call itself.
 */
#include <mutex>

#include "SdkFixture.h"
#include "firebase/Journal.h"
#include "firebase/Messaging.h"

namespace {

using namespace firebase;

class MessagingSdk : public SdkFixture {
protected:
    // Guards both lists below, because the token handler fills them from a worker thread.
    std::mutex mutex;
    std::vector<std::string> tokens;
    std::vector<std::thread::id> threads;
};

TEST_F(MessagingSdk, TokenComesOnceFromAWorkerThreadWhenTheFirstHandlerSubscribes) {
    auto handler = [this](const std::string& t) {
        std::lock_guard lock(mutex);
        tokens.push_back(t);
        threads.push_back(std::this_thread::get_id());
    };
    messaging::AddTokenReceived(handler);
    sim::JoinWorkers();
    messaging::AddTokenReceived(handler);  // a second listener gets no new registration token
    sim::JoinWorkers();
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0], "stand-in-messaging-token");
    EXPECT_NE(threads[0], mainThread_);
    // The token never shows in the journal.
    for (const auto& e : sim::Journal::Entries()) {
        EXPECT_EQ(e.args.find("stand-in-messaging-token"), std::string::npos) << e.api;
    }
}

TEST_F(MessagingSdk, MessagesReachEveryHandlerUntilRemoved) {
    int calls = 0;
    // The returned id is what the removal needs, since two equal lambdas could not be told apart.
    const int id = messaging::AddMessageReceived([&calls](const messaging::Message& m) {
        EXPECT_EQ(m.messageId, "m1");
        ++calls;
    });
    messaging::sim::DeliverMessage({"sender", "m1", {}});
    // The first message has to be handled before its handler is removed, or the count of 1 would
    // depend on timing.
    sim::JoinWorkers();
    messaging::RemoveMessageReceived(id);
    messaging::sim::DeliverMessage({"sender", "m1", {}});
    sim::JoinWorkers();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(messaging::sim::MessageHandlerCount(), 0);
}

TEST_F(MessagingSdk, PermissionAnswersOnAWorkerThreadWithTheScriptedFault) {
    auto s = sim::Current();
    s.permission.outcome = sim::Outcome::Faulted;
    s.permission.errors = {{"denied", static_cast<int>(messaging::Error::PermissionDenied), {}}};
    sim::Configure(s);
    std::optional<TaskStatus> status;
    std::optional<std::string> code;
    std::thread::id thread;
    messaging::RequestPermissionAsync([&](const VoidTask& t) {
        status = t.status;
        // Dereferencing the error relies on the faulted outcome scripted above. Flatten puts that
        // scripted error at index 0, and its numeric code is turned back into a name.
        code = std::string(messaging::ErrorName(*t.error->Flatten().at(0).errorCode));
        thread = std::this_thread::get_id();
    });
    sim::JoinWorkers();
    EXPECT_EQ(status, TaskStatus::Faulted);
    EXPECT_EQ(code, "PermissionDenied");
    EXPECT_NE(thread, mainThread_);
    EXPECT_EQ(messaging::ErrorName(99), "Unknown");

    // This failure leaves the call itself, so the caller has to catch it; the continuation is not
    // the place where it shows.
    s.permissionThrows = "no permission API";
    sim::Configure(s);
    EXPECT_THROW(messaging::RequestPermissionAsync([](const VoidTask&) {}), std::runtime_error);
}

}  // namespace
