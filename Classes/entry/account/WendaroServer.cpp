/*
 * Talks to the account server over HTTP and turns each reply into the next step of signing in.
 * Each request carries a tag, by which one completion handler picks the reply's handler. Name and
 * password are stored before sending because later steps reuse them: a typed registration that
 * succeeds goes on to Login, and a login that succeeds passes its id and ticket to the game
 * server, at once or when the player puts off the offer to bind. Addresses and keys come from
 * m_clientData, which must be filled before a request is built.
 */
#include "entry/account/WendaroServer.h"

#include <openssl/evp.h>

#include "core/BuildSettings.h"
#include "core/GlobalData.h"
#include "core/platform/AndroidSDK.h"
#include "core/widgets/CMessageBox.h"
#include "core/widgets/CNoticeBox.h"
#include "core/widgets/UIWaitingWindow.h"
#include "engine/io/HttpClient.h"
#include "entry/account/BindOffer.h"
#include "entry/account/UIChooseEntrance.h"
#include "entry/start/StartLayer.h"
#include "home/other/UIother.h"
#include "server/Service.h"

namespace kvor {
namespace {

constexpr auto kLoginTag = "login";
constexpr auto kRegistTag = "regist";
constexpr auto kQuickRegistTag = "QuickRegist";
constexpr auto kBindTag = "bind";
constexpr auto kGameId = "124";

constexpr int kSuccess = 1;
constexpr int kAccountExists = 301;

constexpr int kChangePasswordText = 20101;
constexpr int kBoundText = 31073;
constexpr int kRegisteredText = 31152;
constexpr int kLaterText = 31159;

/// The texts of an operation's failure codes.
struct Failures {
    // A code that the table lacks gets the general text: login code 102 gives 31069, while 999
    // gives 31071.
    int textOf(int code) const { return known.contains(code) ? known.at(code) : otherwise; }

    std::map<int, int> known;
    int otherwise;
};

const Failures kLoginFailures{{{101, 31068}, {102, 31069}, {103, 31070}}, 31071};
const Failures kRegistFailures{
    {{301, 31061}, {302, 31062}, {303, 31063}, {304, 31064}, {305, 31065}, {306, 31066}, {307, 31067}}, 31060};
const Failures kBindFailures{{{2, 31164}, {-1, 31165}, {-2, 31166}, {-306, 31066}, {-307, 31067}}, 31163};

Ref<WendaroServer> m_pInstance;

std::string md5(const std::string& bytes) {
    std::array<unsigned char, 16> digest{};
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    std::string hex;
    // The padding keeps two digits for each byte, so a byte of 5 gives "05" and the digest is 32
    // characters long.
    for (const unsigned char byte : digest)
        hex += format("%02x", byte);
    return hex;
}

/// So that what the player types cannot change the shape of a request.
std::string percentEncoded(const std::string& value) {
    std::string encoded;
    for (const unsigned char byte : value) {
        // The limit of 0x80 keeps isalnum's locale out of it, so each byte of a multi-byte
        // character is escaped. "a b" becomes "a%20b", and a dot becomes "%2E".
        const bool plain = byte < 0x80 && (std::isalnum(byte) || byte == '-' || byte == '_');
        encoded += plain ? std::string(1, static_cast<char>(byte)) : format("%%%02X", byte);
    }
    return encoded;
}

std::string query(std::initializer_list<std::pair<const char*, std::string>> fields) {
    std::string joined;
    // The separator is left out while the result is empty, so a = 1 and b = 2 give "a=1&b=2".
    // Names go in as they are; only values are encoded.
    for (const auto& [name, value] : fields)
        joined += format("%s%s=%s", joined.empty() ? "" : "&", name, percentEncoded(value).c_str());
    return joined;
}

std::string withoutEnds(const std::string& piece) {
    // Drops the first and last character whatever they are, for braces and quotes alike. The
    // length test keeps size() - 2 from wrapping round on a shorter piece.
    return piece.size() < 2 ? std::string() : piece.substr(1, piece.size() - 2);
}

void reportFailure(const char* operation, const Failures& failures, int code) {
    logInfo("Wendaro %sFailed: %s", operation,
            failures.known.contains(code) ? std::to_string(code).c_str() : "unknow");
    UIWaitingWindow::CloseWaitingWindow();
    showNotice(text(failures.textOf(code)));
}

}  // namespace

WendaroServer* WendaroServer::GetInstance() {
    // Made on first use and again after DeleteInstance; the fresh object has m_offerBind back at
    // true and holds no login, addresses or keys.
    if (!m_pInstance)
        m_pInstance = make<WendaroServer>();
    return m_pInstance;
}

void WendaroServer::DeleteInstance() {
    m_pInstance = nullptr;
}

WendaroServer::Values WendaroServer::getData(const std::string& reply) {
    Values values;
    // In {"result":"1","userid":"7"} the braces go first, then commas part the members and colons
    // part names from values. A value with quotes loses its two ends and one without is kept
    // whole, so "1" and 1 read the same.
    for (const std::string& member : GlobalData::splite(withoutEnds(reply), ",")) {
        const auto parts = GlobalData::splite(member, ":");
        // Skips a member without a colon and a name too short to hold its quotes. If a name comes
        // twice, the later value wins.
        if (parts.size() >= 2 && parts[0].size() >= 2)
            values[withoutEnds(parts[0])] =
                parts[1].find('"') == std::string::npos ? parts[1] : withoutEnds(parts[1]);
    }
    return values;
}

void WendaroServer::Login(const std::string& userName, const std::string& password) {
    // RegistOK and QuickRegistOK pass these very members in by reference; assigning a string to
    // itself leaves it unchanged.
    m_userName = userName;
    m_password = password;
    // The login travels in the path, so an unescaped "/" in the name would add a segment. The
    // digest is plain hex and needs no encoding.
    send({.url = m_clientData["URL_Client_Login"] + "/" + percentEncoded(userName) + "/" + md5(password) + "/" +
                 percentEncoded(AndroidSDK::GetPureMac()),
          .method = HttpRequest::Method::Post,
          .body = " ",
          .tag = kLoginTag});
}

void WendaroServer::Regist(const std::string& userName, const std::string& password) {
    m_userName = userName;
    m_password = password;
    sendRegistration("URL_Client_Register", kRegistTag);
}

void WendaroServer::QuickRegist(const std::string& userName, const std::string& password) {
    m_userName = userName;
    m_password = password;
    sendRegistration("URL_Client_QuickRegister", kQuickRegistTag);
}

void WendaroServer::quickStart() {
    // With the same device id and build settings the name is the same each time, so a repeat can
    // come back as already existing, which QuickRegistOK takes as the cue to log in.
    QuickRegist("vm" + game().deviceId + std::string(build::quickAccountSuffix()),
                std::string(build::quickStartPassword()));
}

void WendaroServer::sendRegistration(const std::string& addressKey, const std::string& tag) {
    // The signature is made from the raw values, although the request carries them encoded. The
    // digest depends on the order of the fields and on their exact names.
    const std::string sign =
        md5("userName=" + m_userName + "&password=" + m_password + "&Key=" + m_clientData["Key_Client_Register"]);
    // Nothing is put between address and fields, so the address must already end with what belongs
    // before the first field.
    send({.url = m_clientData[addressKey] +
                 query({{"userName", m_userName}, {"password", m_password}, {"sign", sign}}),
          .tag = tag});
}

void WendaroServer::Bind(const std::string& newUserName, const std::string& newPassword) {
    // Held apart from the current login until the reply. A refused bind thus leaves m_userName and
    // m_password as they were; adoptBoundAccount moves the new pair over on success.
    m_newUserName = newUserName;
    m_newPassword = newPassword;
    // LoginOK fills m_userId, so a bind belongs after a login. Both passwords go out as digests,
    // and the signature joins its parts without separators.
    const std::string body = query({
        {"oldusername", m_userName},
        {"newusername", newUserName},
        {"accountid", m_userId},
        {"oldpassword", md5(m_password)},
        {"newpassword", md5(newPassword)},
        {"gameid", kGameId},
        {"sign", md5(m_userName + newUserName + m_userId + kGameId + m_clientData["Key_Client_Bind"])},
    });
    send({.url = m_clientData["URL_Client_Bind"],
          .method = HttpRequest::Method::Post,
          .body = body,
          .tag = kBindTag});
}

// Never log a request: it carries the password or its digest.
void WendaroServer::send(HttpRequest request) {
    http::send(std::move(request), {this, &WendaroServer::onHttpRequestCompleted});
}

void WendaroServer::onHttpRequestCompleted(const HttpResponse& response) {
    // A failed transfer is treated alike for each tag, before the body is read. The spinner closes
    // but an open dialog stays, so the player can try again.
    if (!response.succeeded) {
        const std::string trouble = format("error %d    %s", response.status, response.error.c_str());
        logInfo("Wendaro ErrorCode=%s", trouble.c_str());
        UIWaitingWindow::CloseWaitingWindow();
        showNotice(trouble);
    } else if (response.tag == kLoginTag) {
        LoginOK(getData(response.body));
    } else if (response.tag == kRegistTag) {
        // This reply is read as a bare number, unlike the other three, which are objects.
        RegistOK(response.body);
    } else if (response.tag == kQuickRegistTag) {
        QuickRegistOK(getData(response.body));
    } else {
        BindOK(getData(response.body));
    }
}

void WendaroServer::LoginOK(Values reply) {
    // Looking up a missing name adds it with an empty value, so a reply without a result counts as
    // a failure. That is also why the reply is taken by value.
    if (reply["result"] != "1") {
        reportFailure("Login", kLoginFailures, GlobalData::string2int(reply["result"]));
        return;
    }
    m_userId = reply["userid"];
    m_authTicket = reply["authticket"];
    logInfo("Wendaro LoginOK");
    UIWaitingWindow::CloseWaitingWindow();
    closeAccountDialog();
    // SetLoginState(true) saves the account. A quick login is left unsaved, so the next attempt
    // goes through quickStart again.
    if (auto* start = findScreen<StartLayer>(); start && !m_isQuickAccount)
        start->SetLoginState(true);

    // The flag is cleared as it is read, so one setting gives one offer. While the offer is open,
    // the game server has not yet been told of the login.
    if (std::exchange(m_showBindOffer, false))
        showBindOffer(text(kLaterText), {this, &WendaroServer::OnBindWindow});
    else
        WenDaroIdentity();
}

void WendaroServer::RegistOK(const std::string& reply) {
    if (const int code = GlobalData::string2int(reply); code != kSuccess) {
        reportFailure("Regist", kRegistFailures, code);
        return;
    }
    logInfo("Wendaro RegistOK");
    showNotice(text(kRegisteredText), ZOrder::Dialog);
    closeAccountDialog();
    // Cleared before Login so that LoginOK saves the new account. The spinner stays open, as the
    // login's reply closes it.
    m_isQuickAccount = false;
    Login(m_userName, m_password);
}

void WendaroServer::QuickRegistOK(Values reply) {
    const int code = GlobalData::string2int(reply["result"]);
    // Code 301 is no failure here: it leads to a login with the same name and password.
    if (code != kSuccess && code != kAccountExists) {
        reportFailure("QuickRegist", kRegistFailures, code);
        return;
    }
    logInfo("QuickRegistOK %d", code);
    // A newly made account is not logged in yet. The player first chooses between it and a typed
    // one; choosing quick start sends this registration again.
    if (code == kSuccess) {
        UIWaitingWindow::CloseWaitingWindow();
        showAccountDialog(UIChooseEntrance::create(), ZOrder::Popup);
        return;
    }
    closeAccountDialog();
    m_isQuickAccount = true;
    // An offer still pending from an earlier attempt is kept. Otherwise m_offerBind decides, and
    // it is false once UIChooseEntrance has been built.
    m_showBindOffer = m_showBindOffer || m_offerBind;
    Login(m_userName, m_password);
}

void WendaroServer::BindOK(Values reply) {
    UIWaitingWindow::CloseWaitingWindow();
    const int code = GlobalData::string2int(reply["result"]);
    // On failure only the spinner closes, so the form keeps its fields for another try; code -1,
    // for one, shows text 31165.
    if (code == kSuccess)
        adoptBoundAccount();
    showNotice(text(code == kSuccess ? kBoundText : kBindFailures.textOf(code)), ZOrder::Dialog);
}

void WendaroServer::adoptBoundAccount() {
    m_userName = std::exchange(m_newUserName, {});
    m_password = std::exchange(m_newPassword, {});
    m_isQuickAccount = false;
    // Saved while the current login is the typed one; the id and quick-start password set next are
    // not written by this call. If the start screen is open, SetLoginState(true) below saves once
    // more and puts the typed pair back.
    saveAccount();

    // The game server goes on knowing the account by its id.
    game().accountName = m_userId;
    game().accountPassword = build::quickStartPassword();
    if (auto* other = findScreen<UIother>())
        other->ChangeBindBtn(kChangePasswordText);
    if (auto* start = findScreen<StartLayer>())
        start->SetLoginState(true);
    closeAccountDialog();
}

void WendaroServer::saveAccount() const {
    game().hasSavedAccount = true;
    game().accountName = m_userName;
    game().accountPassword = m_password;
    game().WriteBinary();
}

void WendaroServer::OnBindWindow(MenuItem* button) {
    // Any button but the first resumes the login that LoginOK left waiting.
    if (isButton(button, BoxButton::First))
        showBindForm();
    else
        WenDaroIdentity();
}

// The game server checks the account server's ticket as it checks a publisher's session.
void WendaroServer::WenDaroIdentity() const {
    service().WenDaroSessionID(m_userId, m_authTicket, "0", AndroidSDK::GetPlatformNum());
}

}  // namespace kvor
