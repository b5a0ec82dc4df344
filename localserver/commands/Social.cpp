/*
 * Handles chat, mail, the bulletins and the support text. Chat goes straight to the online players
 * and is not stored here, while mail lives in the player's record and is saved with the request.
 * Old mail is removed when the mailbox is next listed, counted or read, so no timer is needed for
 * it.
 */
#include <algorithm>

#include "localserver/commands/Commands.h"

namespace localserver {
namespace {

constexpr std::size_t kLongestChatLine = 1000;
constexpr Time kMailLifetime = 8 * kDay;

struct Bulletin {
    std::string title;
    std::string text;
};

const std::vector<Bulletin> kBulletins{
    {"Field bulletin",
     "Welcome to the front, Commander. Win the campaign's missions to gain levels, money and new cards."},
    {"Daily supplies",
     "Answer the roll call and visit the awards page every day. The market has free card draws for you, too."},
    {"Promotions",
     "The arena and the chat open at level 10, the action battles at level 12. Duels against other commanders "
     "start from your base."},
};

// There is no separate reply: the sender gets the line through the same push as the others. A line
// over the limit, counted in bytes, is dropped without an answer.
void relayChat(Request& request) {
    // Still escaped, as it came.
    const std::string& content = request.text("content");
    if (content.size() <= kLongestChatLine)
        request.pushToAll(success("chatOK").set("userName", request.me().name).set("content", content));
}

// Returns the player's own list, not a copy, so marking a mail as read is saved on commit. A mail
// exactly eight days old is already gone.
std::vector<Mail>& currentMails(Request& request) {
    auto& mails = request.me().mails;
    std::erase_if(mails, [&](const Mail& mail) { return request.now - mail.sentAt >= kMailLifetime; });
    return mails;
}

void countNewMail(Request& request) {
    // Page switches ask this, and nothing else tells that a player has stopped waiting for a league match.
    if (request.peer().seeking == Seeking::LeagueMatch)
        request.peer().seeking = Seeking::Nothing;
    request.reply().set("newMailNum", std::ranges::count(currentMails(request), false, &Mail::read));
}

void listMail(Request& request) {
    const auto entry = [](const Mail& mail) {
        const Goods& goods = mail.attachment;
        // The last field is the reverse of `read`: it is true for a mail that is still unopened.
        return fields('|', mail.id, wireTime(mail.sentAt), mail.title, goods.money, goods.gold, goods.fragments,
                      goods.card, !mail.read);
    };
    request.reply().set("list", join(';', currentMails(request), entry));
}

void readMail(Request& request) {
    auto& mails = currentMails(request);
    const auto mail = std::ranges::find(mails, request.number("id"), &Mail::id);
    require(mail != mails.end(), Code::NotAvailable);
    // `exchange` returns the old flag, so the attachment is credited on the first opening only;
    // later ones just return the text.
    if (!std::exchange(mail->read, true))
        request.me().receive(mail->attachment);
    request.reply().set("id", mail->id).set("message", escape(mail->body));
}

// Ids that match no mail are passed over. Deleting an unread mail does not credit its attachment.
void deleteMails(Request& request) {
    for (const int id : splitNumbers(request.text("ids"), '|'))
        std::erase_if(request.me().mails, [&](const Mail& mail) { return mail.id == id; });
    request.reply();
}

void announce(Request& request) {
    constexpr int kShownInGame = 0;
    int number = 0;
    const auto entry = [&number](const Bulletin& bulletin) {
        // The braces make a temporary from the constant, so the lambda need not capture it.
        // Numbers start at 1 and follow the order of the list.
        return fields('|', ++number, int{kShownInGame}, bulletin.title, escape(bulletin.text));
    };
    request.reply().set("data", join(';', kBulletins, entry));
}

void describeSupport(Request& request) {
    request.reply()
        .set("title", "Support")
        .set("content", escape("This is a local server.[n]Your progress is kept[n]on the machine that runs it."));
}

}  // namespace

void addSocialCommands(Commands& commands) {
    commands.signedIn.insert({
        {"chat", relayChat},
        {"menu", countNewMail},
        {"mailList", listMail},
        {"getMail", readMail},
        {"delMails", deleteMails},
        {"getService", describeSupport},
    });
    // Runs before there is a player on the connection, so the handler must not call
    // `request.me()`.
    commands.beforeLogin["announcement"] = announce;
}

}  // namespace localserver
