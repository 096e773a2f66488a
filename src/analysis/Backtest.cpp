#include "analysis/Backtest.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace {

constexpr double Z95 = 1.6448536269514722; // the standard normal's 95 % point

// The distribution of one period's prize, by the games it counts.
const PrizeDistribution& periodDistribution(const SetPayoff& payoff, bool star4, bool star3)
{
    static const PrizeDistribution nothing{{0}, {1}, 1, 1};
    return star4 && star3 ? payoff.total : star4 ? payoff.dist4 : star3 ? payoff.dist3 : nothing;
}

// The sum of the period distributions, step by step, on a dense array of
// probabilities in units of g.
class ExactSum {
public:
    explicit ExactSum(long long g)
        : g_(g)
        , probabilities_{1.0}
    {
    }

    void add(const PrizeDistribution& d)
    {
        const long long span = (d.values.back() - d.values.front()) / g_;
        std::vector<double> next(probabilities_.size() + static_cast<std::size_t>(span), 0.0);
        const long long first = d.values.front();
        for (std::size_t j = 0; j < d.values.size(); ++j) {
            const auto shift = static_cast<std::size_t>((d.values[j] - first) / g_);
            const double p = d.probability(j);
            for (std::size_t i = 0; i < probabilities_.size(); ++i)
                next[i + shift] += probabilities_[i] * p;
        }
        probabilities_ = std::move(next);
        low_ += first;
    }

    // The smallest sum whose cumulative probability reaches `p`.
    double quantile(double p) const
    {
        double cumulative = 0;
        for (std::size_t i = 0; i < probabilities_.size(); ++i) {
            cumulative += probabilities_[i];
            if (cumulative >= p - 1e-12)
                return static_cast<double>(low_ + static_cast<long long>(i) * g_);
        }
        return static_cast<double>(low_ + static_cast<long long>(probabilities_.size() - 1) * g_);
    }

private:
    long long g_;
    long long low_ = 0;
    std::vector<double> probabilities_;
};

} // namespace

Backtest RunBacktest(const DrawHistory& history, int rangeCount, const SetPayoff& payoff)
{
    Backtest out;
    const int total = static_cast<int>(history.draws.size());
    const int count = rangeCount <= 0 || rangeCount > total ? total : rangeCount;
    const bool bets4 = payoff.star4.bets > 0, bets3 = payoff.star3.bets > 0;
    out.rows.reserve(static_cast<std::size_t>(count));
    for (int i = total - count; i < total; ++i) {
        const HistoryDraw& draw = history.draws[static_cast<std::size_t>(i)];
        BacktestRow row;
        row.draw = i;
        row.star4 = draw.star4 != NoDraw;
        row.star3 = draw.star3 != NoDraw;
        out.without4 += !row.star4;
        out.without3 += !row.star3;
        if (row.star4 && bets4) {
            row.cost += payoff.star4.cost;
            row.prize += payoff.star4.prizeOf(draw.star4);
            row.winners += payoff.star4.winners[static_cast<std::size_t>(draw.star4)];
        }
        if (row.star3 && bets3) {
            row.cost += payoff.star3.cost;
            row.prize += payoff.star3.prizeOf(draw.star3);
            row.winners += payoff.star3.winners[static_cast<std::size_t>(draw.star3)];
        }
        out.cost += row.cost;
        out.prize += row.prize;
        row.cumulative = out.prize - out.cost;
        out.rows.push_back(row);
    }

    // The band: exact while the work stays small, else normal. A period's
    // distribution is one of four, by the games it counts.
    struct Kind {
        const PrizeDistribution* d;
        double mean, variance;
        long long span;
    };
    std::array<Kind, 4> kinds{};
    long long g = 0;
    for (int k = 0; k < 4; ++k) {
        const PrizeDistribution& d = periodDistribution(payoff, (k & 1) != 0, (k & 2) != 0);
        kinds[static_cast<std::size_t>(k)] = {&d, d.mean(), d.variance(), d.values.back() - d.values.front()};
        for (const long long v : d.values)
            g = std::gcd(g, v - d.values.front());
    }
    if (g == 0)
        g = 1;
    const auto kindOf = [&kinds](const BacktestRow& row) -> const Kind& {
        return kinds[static_cast<std::size_t>((row.star4 ? 1 : 0) | (row.star3 ? 2 : 0))];
    };
    double work = 0, support = 1;
    for (const BacktestRow& row : out.rows) {
        const Kind& kind = kindOf(row);
        work += support * static_cast<double>(kind.d->values.size());
        support += static_cast<double>(kind.span / g);
        if (work > ExactBandWork || support > ExactBandSupport)
            break;
    }
    out.exactBand = work <= ExactBandWork && support <= ExactBandSupport;

    ExactSum sum(g);
    double mean = 0, variance = 0, cost = 0;
    for (BacktestRow& row : out.rows) {
        const Kind& kind = kindOf(row);
        cost += static_cast<double>(row.cost);
        mean += kind.mean;
        row.expected = mean - cost;
        if (out.exactBand) {
            sum.add(*kind.d);
            row.low = sum.quantile(0.05) - cost;
            row.high = sum.quantile(0.95) - cost;
        } else {
            variance += kind.variance;
            row.low = mean - Z95 * std::sqrt(variance) - cost;
            row.high = mean + Z95 * std::sqrt(variance) - cost;
        }
    }
    return out;
}
