#pragma once

// The module started and synced on a handle of its own, as the host hands one over; the handle
// is detached and finished when this ends.

#include "DataModule.h"
#include "Startup.h"
#include "TestDatabase.h"

namespace fiscaltest {

class ModuloConectado {
public:
    ModuloConectado() = default;
    ModuloConectado(const ModuloConectado&) = delete;
    ModuloConectado& operator=(const ModuloConectado&) = delete;
    ~ModuloConectado()
    {
        if (m_host) {
            fiscal::database().detach();
            PQfinish(m_host);
        }
    }

    void liga()
    {
        fiscal::startUp();
        m_host = TestDatabase::instance().rawHandle();
        fiscal::DBSync(m_host);
    }
    bool ligado() const { return m_host != nullptr; }

private:
    PGconn* m_host = nullptr;
};

} // namespace fiscaltest
