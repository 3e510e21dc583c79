/*
 * Picks a typed value by matching the remote setting's number against the variants' group ids, and
 * remembers the result.
 */
#include "services/remote/remote_value.h"

#include "engine/assets/fields.h"

ENGINE_DATA(RemoteBoolValueSO);
ENGINE_DATA(RemoteFloatValueSO);

template <class T>
void ValueVariant<T>::Describe(engine::Fields& fields) {
    fields.Required("groupId", groupId);
    fields.Required("value", value);
}

template <class T>
void RemoteValueSO<T>::Describe(engine::Fields& fields) {
    fields.Required("_configKey", _configKey);
    fields.Optional("_defaultValue", _defaultValue);
    fields.Optional("_variants", _variants);
}

template <class T>
T RemoteValueSO<T>::Value() const {
    // The flag is set by the first call, so a value asked for before the fetch is applied stays
    // fixed.
    if (!std::exchange(_isCached, true)) {
        // A setting of "102" looks for group 2; no match gives the default.
        const auto variant =
            std::ranges::find(_variants, FBRemoteConfig::GetValue(_configKey), &ValueVariant<T>::groupId);
        _cachedValue = variant == _variants.end() ? _defaultValue : variant->value;
    }
    return _cachedValue;
}

template class RemoteValueSO<bool>;
template class RemoteValueSO<float>;
