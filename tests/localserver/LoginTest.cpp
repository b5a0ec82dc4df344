/*
 * Checks who may enter an account, over the game connection and through the web account functions.
 * The fixture tests talk to a running server with one or more clients and follow a connection from
 * its session or password, through sign and regist, to the requests that need a signed-in player.
 * The account test needs no server: it calls the accounts functions directly on an in-memory
 * store.
 */
#include "localserver/store/Secrets.h"
#include "localserver/store/Store.h"
#include "localserver/web/AccountServer.h"
#include "tests/localserver/ServerFixture.h"

namespace localserver {
namespace {

using Login = ServerFixture;

// A connection must first prove its account with a session, and that session covers u1 alone, so
// signing in as other stays refused. NoPlayerYet then tells the client to register a player.
TEST_F(Login, ANewAccountRegistersAndThenSignsIn) {
    server->createPlayer("other", "Taken");
    const auto client = connect();
    EXPECT_EQ(codeOf(client->ask("n:cardsList")), Code::NotSignedIn);
    EXPECT_EQ(codeOf(client->ask("n:sign,account:u1")), Code::LoginRefused);
    EXPECT_EQ(client->ask("n:WenDaroSessionID,Uin:u1,sessionID:s").text("Uin"), "u1");
    EXPECT_EQ(codeOf(client->ask("n:sign,account:other")), Code::LoginRefused);
    EXPECT_EQ(codeOf(client->ask("n:sign,account:u1")), Code::NoPlayerYet);

    // NPC is refused although no player here bears it, and "taken" collides with "Taken" because
    // case is ignored.
    for (const auto& [name, code] :
         {std::pair{"NPC", Code::NameTaken}, {"taken", Code::NameTaken}, {"a|b", Code::BadName}})
        EXPECT_EQ(codeOf(client->ask(std::string("n:regist,account:u1,leaderID:2,userName:") + name)), code)
            << name;
    EXPECT_EQ(client->ask("n:regist,account:u1,leaderID:2,userName:Ann").text("result"), "ok");
    EXPECT_EQ(client->ask("n:sign,account:u1").number("latestM"), 1);
    EXPECT_EQ(client->ask("n:teamsList").text("cards"), "10002|21001|21002|21003|40001");
}

TEST_F(Login, NobodyElseGetsIntoAnAccount) {
    const auto owner = signIn("Ann");
    const auto stranger = connect();
    EXPECT_EQ(codeOf(stranger->ask("n:WenDaroSessionID,Uin:Ann,sessionID:guess")), Code::LoginRefused);
    EXPECT_EQ(codeOf(stranger->ask("n:reSign,account:Ann,passWord:guess,ran:2")), Code::LoginRefused);
    EXPECT_EQ(codeOf(stranger->ask("n:menu")), Code::NotSignedIn);
}

// The resumed connection takes over from the first without a kick. A take whose message lacks "n"
// means that nothing was pushed.
TEST_F(Login, ASecondLoginKicksTheFirstButAReconnectDoesNot) {
    const auto first = signIn("Ann");
    const auto resumed = signInAgain("Ann");
    EXPECT_FALSE(first->take("kickOK").has("n"));

    const auto second = signIn("Ann");
    EXPECT_TRUE(resumed->take("kickOK").has("n"));
    EXPECT_EQ(codeOf(resumed->ask("n:menu")), Code::NotSignedIn);
}

TEST_F(Login, AResentRequestTakesEffectOnceEvenAcrossARestart) {
    const std::string draw = "n:drawCard,level:1,payment:1,ran:7";
    // The client is a temporary, so its connection is closed before the restart.
    const int gold = signIn("Ann")->ask(draw).number("gold");
    restartServer();
    // The repeated number 7 brings back the earlier answer, with the same gold, instead of drawing
    // again.
    EXPECT_EQ(signInAgain("Ann")->ask(draw).number("gold"), gold);
    EXPECT_EQ(server->player("Ann").cards.size(), 6U);

    // A new process counts its requests from 1 again.
    EXPECT_LT(signIn("Ann")->ask(draw).number("gold"), gold);
}

TEST_F(Login, AMalformedFrameClosesOnlyItsConnection) {
    const auto good = signIn("Ann");
    const auto bad = connect();
    // The length is given because the text holds zero bytes, at which a plain string literal would
    // be cut off.
    bad->sendBytes(std::string("\x03\x00\x00", 3));
    EXPECT_TRUE(bad->wasDropped());
    EXPECT_EQ(good->ask("n:menu").number("newMailNum"), 1);
}

TEST_F(Login, ABusyPortIsReported) {
    // The running server's actual port is taken over here, so a second server cannot bind it.
    options.ports.pages = server->ports().pages;
    EXPECT_THROW(LocalServer{options}, std::runtime_error);
}

TEST(Accounts, RegisterLogInAndBind) {
    Store store(":memory:");
    // Signs the same name and password with the given key, so that only the key differs between
    // the forged request and the good one.
    const auto registration = [](const std::string& key) {
        WebRequest request;
        request.parameters = {
            {"userName", "ann"}, {"password", "pw"}, {"sign", md5Hex("userName=ann&password=pw&Key=" + key)}};
        return request;
    };
    const auto login = [&](const std::string& name, const std::string& password) {
        return accounts::login(store, {"", {name, md5Hex(password)}, {}});
    };
    EXPECT_EQ(accounts::registerTyped(store, registration("forged"), "k"), "305");
    EXPECT_EQ(accounts::registerTyped(store, registration("k"), "k"), "1");
    EXPECT_EQ(accounts::registerQuick(store, registration("k"), "k"), R"({"result":301})");
    EXPECT_EQ(login("ann", "wrong"), R"({"result":102})");

    WebRequest binding;
    // The sign here joins both names, the account id, a literal 124 and the key without
    // separators. Passwords travel as their MD5 hashes.
    binding.parameters = {{"oldusername", "ann"},         {"newusername", "bea"},
                          {"accountid", "account-1"},     {"oldpassword", md5Hex("pw")},
                          {"newpassword", md5Hex("new")}, {"sign", md5Hex("annbeaaccount-1124k")}};
    EXPECT_EQ(accounts::bind(store, binding, "k"), R"({"result":1})");
    // The old name now answers 101, not the 102 of a wrong password, because the account has moved
    // to the new name.
    EXPECT_EQ(login("ann", "pw"), R"({"result":101})");
    EXPECT_TRUE(login("bea", "new").starts_with(R"({"result":1,"userid":"account-1")"));
}

}  // namespace
}  // namespace localserver
