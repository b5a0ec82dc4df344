/*
 * Keeps the working copies of players and the queued messages of one transaction. Changes made
 * through `player` reach the store in `commit`, while a copy from `peek` is never written back.
 */
#include "localserver/game/Work.h"

namespace localserver {

Work::Work(World& world, Time now) : world(world), tables(world.tables), now(now), transaction_(world.store) {}

Player& Work::player(PlayerId id) {
    // A map does not move its elements when it grows, so references handed out earlier stay valid.
    if (!players_.contains(id))
        players_.emplace(id, peek(id));
    return players_.at(id);
}

Player Work::peek(PlayerId id) {
    // A player already loaded is copied with the changes not yet saved.
    if (const auto loaded = players_.find(id); loaded != players_.end())
        return loaded->second;
    auto stored = world.store.loadPlayer(id);
    require(stored.has_value(), Code::BadRequest);
    stored->catchUp(now);
    return std::move(*stored);
}

Message& Work::send(ConnectionId connection, Message message) {
    outgoing_.push_back({connection, std::move(message)});
    // Adding to the end of a deque leaves references to its elements valid, so a reply can still
    // be filled in after later pushes.
    return outgoing_.back().message;
}

void Work::push(PlayerId player, const Message& message) {
    if (world.isOnline(player))
        send(world.online.at(player), message);
}

void Work::pushToAll(const Message& message) {
    for (const auto& [player, connection] : world.online)
        send(connection, message);
}

void Work::commit() {
    for (const auto& [id, player] : players_)
        world.store.savePlayer(player);
    transaction_.commit();
}

Message success(const std::string& name) {
    return Message(name).set("result", 0);
}

}  // namespace localserver
