#pragma once

#include "server/Service.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ScriptedServer.h"

namespace support {

/// The game with its client pointed at a server that the test works by hand.
class ServiceFixture : public GameFixture {
protected:
    ServiceFixture() {
        kvor::Service::setRequestSpacing({});
        kvor::game().gameServerHost = ScriptedServer::kHost;
        kvor::game().gameServerPort = server.port();
    }
    ~ServiceFixture() override { kvor::Service::deleteInstance(); }

    /// The next request's text, with "#" for the value of its counter.
    std::string nextRequest() {
        std::string text = server.readRequest();
        if (const std::string ran = kvor::parseMessageText(text).text("ran"); !ran.empty())
            kvor::GlobalData::FindReplace(text, ",ran:" + ran, ",ran:#");
        return text;
    }

    /// Pumps replies until the client has nothing on its way.
    static void settle() {
        ASSERT_TRUE(eventually([] {
            kvor::service().Run();
            return !kvor::service().isBusy();
        }));
    }

    ScriptedServer server;
};

}  // namespace support
