#include "analysis/PayoffDistribution.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <unordered_map>

GamePrizes GamePrizesOf(const GameBets& bets)
{
    GamePrizes out;
    out.game = bets.game;
    const int n = GameDigits(bets.game);
    static constexpr int powers[] = {1, 10, 100, 1000, 10000};
    out.outcomes = powers[n];
    out.bets = static_cast<int>(bets.values.size());
    out.cost = bets.cost();

    // amount[k][t] and count[k][t]: the bets whose last k digits are t.
    std::array<std::vector<long long>, 5> amount;
    std::array<std::vector<int>, 5> count;
    for (int k = 1; k <= n; ++k) {
        amount[static_cast<std::size_t>(k)].assign(static_cast<std::size_t>(powers[k]), 0);
        count[static_cast<std::size_t>(k)].assign(static_cast<std::size_t>(powers[k]), 0);
    }
    for (std::size_t i = 0; i < bets.values.size(); ++i) {
        const int value = bets.values[i];
        if (value < 0)
            continue;
        for (int k = 1; k <= n; ++k) {
            const auto t = static_cast<std::size_t>(value % powers[k]);
            amount[static_cast<std::size_t>(k)][t] += bets.amounts[i];
            ++count[static_cast<std::size_t>(k)][t];
        }
    }
    // The factor of a run of exactly k matching digits.
    std::array<long long, 5> factor{};
    for (int k = 1; k <= n; ++k)
        if (const PrizeTier* tier = PrizeTierOf(PrizeEra::From2024, bets.game, k))
            factor[static_cast<std::size_t>(k)] = tier->factor;

    out.prize.assign(static_cast<std::size_t>(out.outcomes), 0);
    out.winners.assign(static_cast<std::size_t>(out.outcomes), 0);
    for (int o = 0; o < out.outcomes; ++o) {
        long long prize = 0;
        int winners = 0;
        long long longerAmount = 0;
        int longerCount = 0;
        for (int k = n; k >= 1; --k) {
            const auto t = static_cast<std::size_t>(o % powers[k]);
            const long long a = amount[static_cast<std::size_t>(k)][t];
            const int c = count[static_cast<std::size_t>(k)][t];
            // Exactly k: at least k minus at least k + 1.
            if (factor[static_cast<std::size_t>(k)] != 0) {
                prize += (a - longerAmount) * factor[static_cast<std::size_t>(k)];
                winners += c - longerCount;
            }
            longerAmount = a;
            longerCount = c;
        }
        out.prize[static_cast<std::size_t>(o)] = prize;
        out.winners[static_cast<std::size_t>(o)] = winners;
    }
    return out;
}

double PrizeDistribution::mean() const
{
    double sum = 0;
    for (std::size_t i = 0; i < values.size(); ++i)
        sum += static_cast<double>(values[i]) * static_cast<double>(counts[i]);
    return sum / static_cast<double>(total);
}

double PrizeDistribution::variance() const
{
    const double m = mean();
    double sum = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double d = static_cast<double>(values[i]) - m;
        sum += d * d * static_cast<double>(counts[i]);
    }
    return sum / static_cast<double>(total);
}

PrizeDistribution DistributionOf(const GamePrizes& prizes)
{
    PrizeDistribution out;
    out.total = static_cast<std::uint64_t>(prizes.outcomes);
    out.noWinner = static_cast<std::uint64_t>(std::count(prizes.winners.begin(), prizes.winners.end(), 0));
    std::vector<long long> sorted = prizes.prize;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i < sorted.size();) {
        std::size_t j = i;
        while (j < sorted.size() && sorted[j] == sorted[i])
            ++j;
        out.values.push_back(sorted[i]);
        out.counts.push_back(j - i);
        i = j;
    }
    return out;
}

namespace {

long long gcdOf(const PrizeDistribution& d, long long g)
{
    for (const long long v : d.values)
        g = std::gcd(g, v);
    return g;
}

} // namespace

PrizeDistribution Convolve(const PrizeDistribution& a, const PrizeDistribution& b)
{
    PrizeDistribution out;
    out.total = a.total * b.total;
    out.noWinner = a.noWinner * b.noWinner;
    if (a.values.empty() || b.values.empty())
        return out;
    const long long low = a.values.front() + b.values.front();
    const long long high = a.values.back() + b.values.back();
    long long g = gcdOf(b, gcdOf(a, 0));
    if (g == 0)
        g = 1;
    // Prizes are whole multiples of g (of the smallest amount's smallest
    // factor, as a rule): sums land in an array of (high − low) / g + 1.
    constexpr long long DenseLimit = 1LL << 22;
    if ((high - low) / g < DenseLimit) {
        std::vector<std::uint64_t> counts(static_cast<std::size_t>((high - low) / g + 1), 0);
        for (std::size_t i = 0; i < a.values.size(); ++i)
            for (std::size_t j = 0; j < b.values.size(); ++j)
                counts[static_cast<std::size_t>((a.values[i] + b.values[j] - low) / g)] += a.counts[i] * b.counts[j];
        for (std::size_t k = 0; k < counts.size(); ++k)
            if (counts[k] != 0) {
                out.values.push_back(low + static_cast<long long>(k) * g);
                out.counts.push_back(counts[k]);
            }
        return out;
    }
    std::unordered_map<long long, std::uint64_t> sums;
    sums.reserve(a.values.size() * b.values.size());
    for (std::size_t i = 0; i < a.values.size(); ++i)
        for (std::size_t j = 0; j < b.values.size(); ++j)
            sums[a.values[i] + b.values[j]] += a.counts[i] * b.counts[j];
    std::vector<std::pair<long long, std::uint64_t>> sorted(sums.begin(), sums.end());
    std::sort(sorted.begin(), sorted.end());
    for (const auto& [value, count] : sorted) {
        out.values.push_back(value);
        out.counts.push_back(count);
    }
    return out;
}

PayoffSummary SummaryOf(const PrizeDistribution& d, long long cost)
{
    PayoffSummary s;
    s.cost = cost;
    s.winChance = 1.0 - static_cast<double>(d.noWinner) / static_cast<double>(d.total);
    std::uint64_t returning = 0;
    for (std::size_t i = 0; i < d.values.size(); ++i)
        if (d.values[i] >= cost)
            returning += d.counts[i];
    s.returnChance = static_cast<double>(returning) / static_cast<double>(d.total);
    s.expected = d.mean();
    s.expectedShare = cost > 0 ? s.expected / static_cast<double>(cost) : 0;
    if (!d.values.empty()) {
        s.highest = d.values.back();
        s.highestChance = d.probability(d.values.size() - 1);
        s.lowest = d.values.front();
        s.lowestChance = d.probability(0);
    }
    return s;
}

SetPayoff SetPayoffOf(const PayoffBets& bets)
{
    SetPayoff out;
    out.star4 = GamePrizesOf(bets.star4);
    out.star3 = GamePrizesOf(bets.star3);
    out.dist4 = DistributionOf(out.star4);
    out.dist3 = DistributionOf(out.star3);
    out.total = Convolve(out.dist4, out.dist3);
    return out;
}
