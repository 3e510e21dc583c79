#pragma once

#include <vector>

#include "engine/assets/resources.h"
#include "services/remote/remote_config.h"

template <class T>
struct ValueVariant {
    void Describe(engine::Fields& fields);

    int groupId = 0;
    T value{};
};

/// A typed value for each test group of one remote key. The first answer stands for the rest of the run.
template <class T>
class RemoteValueSO : public engine::DataAsset {
public:
    void Describe(engine::Fields& fields) override;
    T Value() const;

private:
    ConfigKey _configKey{};
    T _defaultValue{};
    std::vector<ValueVariant<T>> _variants;
    mutable T _cachedValue{};
    mutable bool _isCached = false;
};

extern template class RemoteValueSO<bool>;
extern template class RemoteValueSO<float>;

class RemoteBoolValueSO : public RemoteValueSO<bool> {};
class RemoteFloatValueSO : public RemoteValueSO<float> {};
