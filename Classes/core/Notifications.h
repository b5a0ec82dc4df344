#pragma once

#include <string>
#include <utility>

#include "core/Engine.h"

namespace kvor {

/// The names that screens post and observe through the notification centre.
namespace Notification {
inline constexpr auto ResourceChange = "resource_change";
inline constexpr auto ResourceLabelColor = "resource_label_color";
inline constexpr auto Download = "Download";
inline constexpr auto DownloadGetData = "Download_GetData";
inline constexpr auto RefreshCardArray = "refreshCardArray";
inline constexpr auto CardBattleNumber = "CardBattleNumber";
inline constexpr auto ChooseCardAnimation = "ChooseCardAnimation";
inline constexpr auto LeaderDeath = "Leader_Death";
inline constexpr auto PvpChooseCardTime = "PVP_Choose_Card_Time";
inline constexpr auto PvpChooseCardTimeOk = "PVP_Choose_Card_Time_OK";
inline constexpr auto PvpWaitingTimeOk = "PVP_Waiting_Time_OK";
inline constexpr auto PvpWaitingTimeOut = "PVP_Waiting_Time_Out";
inline constexpr auto SweepNext = "Sweep_Next";
}  // namespace Notification

/// Observers are called before this returns.
inline void onMessage(const std::string& name, RefCounted* object = nullptr) {
    notifications().post(name, object);
}

/// A plain value as a notification's object: `onMessage(name, make<Boxed<int>>(1))`.
template <class T>
struct Boxed : RefCounted {
    explicit Boxed(T content) : value(std::move(content)) {}
    T value;
};

template <class T>
T unbox(const RefCounted* object, T fallback = {}) {
    const auto* box = dynamic_cast<const Boxed<T>*>(object);
    return box ? box->value : fallback;
}

}  // namespace kvor
