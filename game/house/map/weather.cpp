/*
 * Passes a season from the controller to everything that has a look for it. ChangeWeather raises a
 * static event; each enabled WeatherCameraColor and WeatherItem searches its own list and applies
 * the entry it finds. Listeners do not ask for the current season when enabled, so one that was
 * disabled during a change keeps its old look until the next.
 */
#include "game/house/map/weather.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

using namespace engine;

ENGINE_COMPONENT(WeatherController);
ENGINE_COMPONENT(WeatherCameraColor);
ENGINE_COMPONENT(WeatherItem);

void WeatherController::Describe(Fields& fields) {
    fields.Required("weatherList", weatherList);
    fields.Method("ChangeWeather", this, &WeatherController::ChangeWeather);
}

void WeatherController::ChangeWeather() {
    // An empty list has no front, and begin() + 1 would lie past its end.
    if (weatherList.empty()) return;
    OnWeatherChanged(weatherList.front());
    // The front is the season to announce next, not the current one. Summer, Winter, Autumn
    // announces Summer and becomes Winter, Autumn, Summer.
    std::ranges::rotate(weatherList, weatherList.begin() + 1);
}

void WeatherColorContainer::Describe(Fields& fields) {
    fields.Required("_weather", _weather);
    fields.Optional("_color", _color);
}

void WeatherCameraColor::Describe(Fields& fields) {
    fields.Required("_weatherColorContainers", _weatherColorContainers);
}

void WeatherCameraColor::OnEnable() {
    WeatherController::OnWeatherChanged += {this, &WeatherCameraColor::ChangeCameraColor};
}

void WeatherCameraColor::OnDisable() {
    // The event is static, so a handler left behind would be called on a component that is no
    // longer active.
    WeatherController::OnWeatherChanged -= {this, &WeatherCameraColor::ChangeCameraColor};
}

void WeatherCameraColor::ChangeCameraColor(Weather weather) {
    const auto look = std::ranges::find(_weatherColorContainers, weather, &WeatherColorContainer::_weather);
    // A season missing from the list leaves the colour unchanged; of two entries for one season
    // the first counts.
    if (look != _weatherColorContainers.end()) Camera::Main()->backgroundColor = look->_color;
}

void WeatherContainer::Describe(Fields& fields) {
    fields.Required("_weather", _weather);
    fields.Required("_sprite", _sprite);
}

void WeatherItem::Describe(Fields& fields) {
    fields.Required("_weatherContainers", _weatherContainers);
}

void WeatherItem::OnEnable() {
    WeatherController::OnWeatherChanged += {this, &WeatherItem::WeatherController_OnWeatherChanged};
}

void WeatherItem::OnDisable() {
    WeatherController::OnWeatherChanged -= {this, &WeatherItem::WeatherController_OnWeatherChanged};
}

void WeatherItem::WeatherController_OnWeatherChanged(Weather weather) {
    const auto look = std::ranges::find(_weatherContainers, weather, &WeatherContainer::_weather);
    // The renderer must sit on this same object, as children are not searched.
    if (look != _weatherContainers.end()) GetComponent<SpriteRenderer>()->sprite = look->_sprite;
}
