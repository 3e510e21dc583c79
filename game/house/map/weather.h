#pragma once

// The map's seasons. The controller announces one, and whatever has a look for it changes.

#include <vector>

#include "engine/base/enum.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

ENGINE_ENUM(Weather, None, Summer, Winter, Autumn);

/// Goes round its list of seasons, one for each press of the season button.
class WeatherController : public engine::Component {
public:
    static inline engine::Event<Weather> OnWeatherChanged;

    void Describe(engine::Fields& fields) override;
    void ChangeWeather();

private:
    std::vector<Weather> weatherList;
};

struct WeatherColorContainer {
    Weather _weather = Weather::None;
    engine::Color _color;

    void Describe(engine::Fields& fields);
};

/// The colour of the sky in each season.
class WeatherCameraColor : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ChangeCameraColor(Weather weather);

    std::vector<WeatherColorContainer> _weatherColorContainers;
};

struct WeatherContainer {
    Weather _weather = Weather::None;
    engine::SpritePtr _sprite;

    void Describe(engine::Fields& fields);
};

/// The picture of its object in each season.
class WeatherItem : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void WeatherController_OnWeatherChanged(Weather weather);

    std::vector<WeatherContainer> _weatherContainers;
};
