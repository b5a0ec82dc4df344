/*
 * Sends requests to the game server and routes the replies to their handlers. Every request ends
 * in addMessage, which may record its text for a repeat, notes the reply it is owed and queues it
 * on the connection. On the main thread, Run takes the replies that have arrived and callBack
 * settles and dispatches each. Two records are kept apart: the pending texts in GlobalData, shared
 * with the network thread under the session mutex, serve the resending after a re-login, while the
 * awaited replies only feed isBusy.
 */
#include "server/Service.h"

#include "core/GlobalData.h"
#include "core/widgets/UIWaitingWindow.h"
#include "server/Protocol.h"
#include "server/transport/Connection.h"

namespace kvor {
namespace {

std::chrono::milliseconds requestSpacing{20};

bool isConnectionCommand(const std::string& name) {
    return name == Command::ConnectServer || name == Command::BreakConnect || name == Command::Reconnect;
}

/// Whether an unanswered request of this name is sent again after a re-login.
bool isRepeatable(const std::string& name) {
    // A name left out here is never stored as pending, though its reply is still awaited unless it
    // is a connection command.
    return !isConnectionCommand(name) && name != Command::Sign && name != Command::ReSign &&
           name != Command::PvpState && name != "GameStep";
}

std::string replyNameOf(const std::string& request) {
    // Must match the name the server answers with, or the request would never be settled: "upCard"
    // gives "upCardOK", but "changePassword" gives a capital "ChangePasswordOK".
    return request == Command::ChangePassword ? "ChangePasswordOK" : request + "OK";
}

/// Long lists come in several replies, of which the last has the state 3. Their handlers take any other
/// reply, one without a state too, for a part that more follow.
bool moreRepliesFollow(const ServiceMessage& reply) {
    const std::string& name = reply.name();
    const bool isList = name == "cardsListOK" || name == "teamsListOK" || name == "cardHandBookOK";
    return isList && reply.succeeded() && reply.text("state") != "3";
}

/// The network thread's share of the session: what the login and the connection commands do once sent.
class SessionCommands {
public:
    explicit SessionCommands(GlobalData& state) : state_(state) {}

    Connection::FollowUp operator()(const std::string& text) {
        const std::string name = getFunctionName(text);
        const std::lock_guard lock(Service::sessionMutex);
        if (name == Command::Sign) {
            // Keeps the re-login text as it stands when the login is sent; a later reconnect opens
            // the new connection with this copy.
            reLoginCopy_ = state_.reSignText;
        } else if (name == Command::ConnectServer) {
            endSession();
            return {.renew = true};
        } else if (name == Command::BreakConnect) {
            endSession();
            reLoginCopy_.clear();
            state_.reSignText.clear();
        } else if (name == Command::Reconnect && !reLoginCopy_.empty()) {
            logInfo("kReconnectCommand");
            // Unlike the other two connection commands, this one leaves the pending requests in
            // place, so they can be sent again after the re-login.
            return {.renew = true, .opening = reLoginCopy_};
        }
        return {};
    }

private:
    // The caller already holds the session mutex, which is not recursive, so locking it here would
    // deadlock.
    void endSession() {
        state_.pendingRequests.clear();
        state_.isLoggedIn = false;
    }

    GlobalData& state_;
    std::string reLoginCopy_;
};

}  // namespace

std::unique_ptr<Service> Service::m_pInstance;

Service& Service::getInstance() {
    if (!m_pInstance)
        m_pInstance = std::make_unique<Service>();
    return *m_pInstance;
}

void Service::deleteInstance() {
    m_pInstance.reset();
}

void Service::setRequestSpacing(std::chrono::milliseconds spacing) {
    requestSpacing = spacing;
}

Service::Service() : connection_(std::make_unique<Connection>(SessionCommands(game()), requestSpacing)) {}

Service::~Service() = default;

std::int64_t Service::GetServerRanom() {
    // Belongs to the function, not the instance, so the numbering continues after deleteInstance.
    static std::int64_t ranCounter = 1;
    return ranCounter++;
}

void Service::request(const std::string& name, ServiceMessage message) {
    message.set("ran", GetServerRanom());
    requestUncounted(name, std::move(message));
}

void Service::requestUncounted(const std::string& name, ServiceMessage message) {
    message.set("n", name);
    addMessage(buildMessageText(message));
}

void Service::requestAndWait(const std::string& name, ServiceMessage message) {
    UIWaitingWindow::CreateWaitingWindow(true);
    request(name, std::move(message));
}

void Service::addMessage(const std::string& text) {
    const std::string name = getFunctionName(text);
    if (isRepeatable(name)) {
        const std::lock_guard lock(sessionMutex);
        // Keyed by reply name: a second request of the same name replaces the first, and only the
        // newer text is repeated.
        game().pendingRequests[replyNameOf(name)] = text;
    }
    awaitReplyTo(name);
    // The address travels with the text, so that the network thread never reads it while a screen changes it.
    connection_->inbox(text, {game().gameServerHost, game().gameServerPort});
}

void Service::resendPendingRequests() {
    std::unique_lock lock(sessionMutex);
    // Works on a copy because addMessage locks the same mutex and writes to the same map.
    const auto pending = game().pendingRequests;
    lock.unlock();

    for (const auto& [replyName, text] : pending)
        addMessage(text);
}

void Service::Run() {
    while (const auto text = connection_->takeReceived())
        callBack(*text);
}

void Service::callBack(const std::string& text) {
    ServiceMessage reply = parseMessageText(text);
    // Settled before the handler runs; otherwise a handler that sends the same request again would
    // have its new record erased. Replies without a handler are settled too.
    settleRequest(reply);

    const auto handler = replyHandlers().find(reply.name());
    if (handler == replyHandlers().end())
        return;
    reply.set("src", text);
    (this->*handler->second)(reply);
}

void Service::settleRequest(const ServiceMessage& reply) {
    const auto awaited = awaitedReplies_.find(reply.name());
    // Erases by iterator to remove a single entry. Erasing by name would drop every equal one,
    // although two requests of one name are owed two replies.
    if (awaited != awaitedReplies_.end() && !moreRepliesFollow(reply))
        awaitedReplies_.erase(awaited);

    // Refused for a lost login, the request stays pending: the re-login sends it again.
    if (meansLostLogin(reply.resultCode()))
        return;
    const std::lock_guard lock(sessionMutex);
    game().pendingRequests.erase(reply.name());
}

int Service::ignoreReply(const ServiceMessage& /*reply*/) {
    return kApplied;
}

void Service::awaitReplyTo(const std::string& request) {
    if (!isConnectionCommand(request)) {
        awaitedReplies_.insert(replyNameOf(request));
        return;
    }
    stopAwaitingReplies();
    const std::lock_guard lock(sessionMutex);
    // The connection sends the re-login itself, past addMessage, so its reply has to be noted
    // here.
    if (request == Command::Reconnect && !game().reSignText.empty())
        awaitedReplies_.insert(replyNameOf(Command::ReSign));
}

void Service::stopAwaitingReplies() {
    awaitedReplies_.clear();
}

void Service::synchronise() {
    connection_->synchronise();
}

bool Service::isBusy() const {
    // Owed replies count only while connected, so after a lost connection they cannot keep the
    // service busy.
    return connection_->isSending() || (!awaitedReplies_.empty() && connection_->isConnected()) ||
           connection_->hasReceived();
}

}  // namespace kvor
