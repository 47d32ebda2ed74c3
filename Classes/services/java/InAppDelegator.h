#pragma once

#include <string>

#include "services/java/Delegator.h"

// Its callbacks hear the product id of a purchase and the store's result code.
class InAppDelegator final : public Delegator<const std::string&, int> {
public:
    static InAppDelegator* getInstance();
};
