#pragma once

#include <any>
#include <map>
#include <typeindex>
#include <utility>

// The services that only one subsystem's windows take (the printer factory
// of the print windows, say), carried for them without the shell knowing
// what they are: one value per type, set where the services are built.
class SubsystemServices {
public:
    template <class Service>
    void set(Service service)
    {
        services_[std::type_index(typeid(Service))] = std::move(service);
    }
    // The service of this type, or a default one when none was set.
    template <class Service>
    Service get() const
    {
        const auto found = services_.find(std::type_index(typeid(Service)));
        if (found == services_.end())
            return Service{};
        return std::any_cast<Service>(found->second);
    }

private:
    std::map<std::type_index, std::any> services_;
};
