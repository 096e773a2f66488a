#include "analysis/DrawHistory.h"

namespace {

int valueOf(const QString& digits)
{
    int value = 0;
    for (const QChar c : digits)
        value = value * 10 + (c.unicode() - u'0');
    return value;
}

} // namespace

DrawHistory DrawHistoryOf(const std::vector<StoredDraw>& newestFirst)
{
    DrawHistory history;
    history.draws.reserve(newestFirst.size());
    for (auto it = newestFirst.rbegin(); it != newestFirst.rend(); ++it) {
        const StoredDraw& stored = *it;
        HistoryDraw draw;
        draw.vouNo = stored.vouNo;
        draw.date = stored.faults & BadDate ? QString() : stored.date;
        const bool badPeriod = (stored.faults & BadVouNo) != 0;
        const struct {
            const QString& text;
            unsigned fault;
            int count;
            int* out;
            int index;
        } games[] = {{stored.star4, BadStar4, 4, &draw.star4, 0}, {stored.star3, BadStar3, 3, &draw.star3, 1}};
        for (const auto& g : games) {
            if (g.text.isEmpty())
                ++history.missing[g.index];
            else if (badPeriod || (stored.faults & g.fault) || !IsDrawDigits(g.text, g.count))
                ++history.unfit[g.index];
            else
                *g.out = valueOf(g.text);
        }
        history.draws.push_back(std::move(draw));
    }
    return history;
}

RecordsError ReadDrawHistory(RecordsDatabase& db, DrawHistory& out)
{
    std::vector<StoredDraw> stored;
    const RecordsError error = ListDrawPeriods(db, stored);
    out = DrawHistoryOf(stored);
    return error;
}

GameDraws GameDrawsOf(const DrawHistory& history, Game game)
{
    GameDraws out;
    out.game = game;
    out.values.reserve(history.draws.size());
    out.rows.reserve(history.draws.size());
    for (std::size_t i = 0; i < history.draws.size(); ++i) {
        const int value = history.draws[i].digits(game);
        if (value == NoDraw)
            continue;
        out.values.push_back(value);
        out.rows.push_back(static_cast<int>(i));
    }
    return out;
}
