#pragma once

#include <QString>

#include <array>
#include <vector>

// One CUSTOM_D row as a save writes it: all numbers.
struct PurchaseBet {
    int playMode = 0; // play type index of the result grid, 0..4
    double playAmt = 0; // per-bet amount in 元
    int playSeq = 0; // row number in the result grid, from 1
    std::array<double, 4> digits{}; // NO1..NO4; 0 for an empty cell and for NO4 of three-digit types
};

// The rows of one save: one customer, one time stamp.
struct Purchase {
    QString customerNo;
    QString salDate; // 14 digits, yyyyMMddHHmmss
    std::vector<PurchaseBet> bets;
    QString counter{}; // COUNTER: the counter that saved it ([SHOP] COUNTER); empty when not set
};
