#pragma once
// The rights of the user at work, as the register pieces ask for them. The user session
// answers; the pieces know no more of users than this.

#include <QString>

namespace shell::registers {

class Rights {
  public:
    virtual ~Rights() = default;
    virtual bool hasRight(const QString& name) = 0;
    // hasRight, telling the user when the answer is no.
    virtual bool requireRight(const QString& name) = 0;
};

}  // namespace shell::registers
