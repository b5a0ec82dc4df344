#pragma once

#include "server/ServiceMessage.h"

// What the analytics and the publisher's SDK are told of a new player and of a login.
namespace kvor {

void reportRegistration(const ServiceMessage& reply);
/// To the SDKs of the platforms that ask for it.
void sendRoleData(const ServiceMessage& login);
void reportLogin(const ServiceMessage& login);

}  // namespace kvor
