#include "home/other/PageFrame.h"

#include "core/GlobalData.h"

namespace kvor {

void addPageFrame(Node& page, Ordinal backdropZ) {
    page.add(NineSlice::create("1a026.png", {}, winSize()), {.at = winSize().centre(), .z = backdropZ});
    page.add(NineSlice::create("1d004.png", {40, 45, 50, 45}, {116, 550}), {.at = {902 + game().edgeOffset, 365}});
    game().CreateEdgeForAndroid(&page);
}

Point sideButtonPosition(int index) {
    return {905 + game().edgeOffset, 585 - 100 * index};
}

}  // namespace kvor
