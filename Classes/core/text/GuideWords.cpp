/*
 * Draws random tips of a given type from one table. The first GetInstence builds the shared
 * object, whose constructor reads the table; DeleteInstence invalidates pointers handed out
 * before, and the next GetInstence reads the table again.
 */
#include "core/text/GuideWords.h"

#include "core/Engine.h"
#include "core/Random.h"
#include "core/tables/TableFile.h"

namespace kvor {

namespace {

constexpr auto kFile = "xml/Guide.xml";

std::unique_ptr<GuideWords> instance;

}  // namespace

GuideWords* GuideWords::GetInstence() {
    if (!instance)
        instance = std::make_unique<GuideWords>();
    return instance.get();
}

void GuideWords::DeleteInstence() {
    instance.reset();
}

GuideWords::GuideWords() {
    const TableFile file = TableFile::scrambled(kFile);
    if (!file.isReadable())
        logError("Cannot read the table %s", kFile);
    for (const TableRow& row : file.rows("Data"))
        words_.push_back({static_cast<TipType>(row.number("Type")), row.text("Des")});
}

std::string GuideWords::Random(TipType type) const {
    const std::vector<std::string> tips = RandomMore(type, 1);
    return tips.empty() ? "" : tips.front();
}

std::vector<std::string> GuideWords::RandomMore(TipType type, int count) const {
    std::vector<std::string> pool;
    for (const TWord& word : words_) {
        if (word.Type == type)
            pool.push_back(word.Des);
    }
    std::vector<std::string> tips;
    // Drawing from a copied pool leaves words_ intact, and erasing each drawn entry keeps it from
    // coming up twice. Asking for 5 when 3 match gives 3.
    while (std::ssize(tips) < count && !pool.empty()) {
        const auto drawn = pool.begin() + static_cast<std::ptrdiff_t>(randomIndex(pool.size()));
        tips.push_back(std::move(*drawn));
        pool.erase(drawn);
    }
    return tips;
}

}  // namespace kvor
