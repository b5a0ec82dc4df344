#pragma once

#include "entry/update/PageReader.h"

namespace kvor {

/// Reads the version page, which names the server-list page of this platform and application version.
class ServerManager : public PageReader {
public:
    bool init();

    void OnReceiveData(const std::string& bytes) override;
    void startElement(const std::string& name, const engine::XmlAttributes& attributes) override;

private:
    void CheckServerURL();

    std::map<std::string, std::string> addressByVersion_;
};

}  // namespace kvor
