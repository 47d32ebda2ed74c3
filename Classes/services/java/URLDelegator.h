#pragma once

#include <string>

#include "services/java/Delegator.h"

// Its callbacks hear the text of a download or of a web view.
class URLDelegator final : public Delegator<const std::string&> {
public:
    static URLDelegator* getInstance();
};
