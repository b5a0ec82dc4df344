#pragma once

#include <string>

#include "core/Engine.h"

namespace kvor {

enum class Currency { Money, Gold, Fragment };

/// Shows how much of a currency the own player has. While in the scene it follows every change with a pulse.
class ResLabel : public Label {
public:
    ResLabel(Currency currency, std::string text, float fontSize);

    void onEnter() override;
    void onExit() override;

private:
    void OnActionChange();

    Currency currency_;
};

template <Currency kCurrency>
class ResLabelOf : public ResLabel {
public:
    using ResLabel::ResLabel;

    static Ref<ResLabelOf> create(std::string text, float fontSize) {
        return make<ResLabelOf>(kCurrency, std::move(text), fontSize);
    }
};

using ResLabel_Money = ResLabelOf<Currency::Money>;
using ResLabel_Gold = ResLabelOf<Currency::Gold>;
using ResLabel_Fragment = ResLabelOf<Currency::Fragment>;

}  // namespace kvor
