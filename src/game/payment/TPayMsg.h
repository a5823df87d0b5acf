#pragma once

#include <map>
#include <string>

namespace nv {

// A real-money purchase as a shop window asks for it. Once a request has both a product and a price, that
// price is remembered for the run, so that the delivery can report it.
class TPayMsg {
public:
    const std::string& ProductId() const { return productId; }
    void SetProductId(std::string id);

    float BuyRMB() const { return rmb; }  // in yuan
    void SetBuyRMB(float price);

    static void Register(const std::string& productId, float rmb);
    // 0 for a product that nobody has asked for.
    static float TryRmb(const std::string& productId);

    int m_nPayType = 0;  // the row of the channel's pay-code table
    std::string m_strGiftPayCode;
    std::string m_strProductDesc;
    int m_nAddCash = 0;
    int m_nAddGold = 0;
    int m_nAddEnergy = 0;

private:
    static inline std::map<std::string, float> WhatADic;

    std::string productId;
    float rmb = 0;
};

}  // namespace nv
