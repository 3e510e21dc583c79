#pragma once

#include <string>

#include "engine/scene/component.h"

/// Gives its object an identifier that no other has.
class UniqueID : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    const std::string& ID() const { return _id; }
    const std::string& GenerateUniqueID();
    std::string ToString() const { return _id; }
    operator std::string() const { return _id; }

private:
    std::string _id;
};
