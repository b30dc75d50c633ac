// Component types the data tests put in templates, and the calls their callbacks make.
#pragma once

#include <string>
#include <vector>

#include "engine/core/scene.h"

namespace datatest {

/// Every Gadget.Record call, as "object name:note", in order.
inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class Gadget : public eng::Component {
  public:
    float speed = 1.0f;
    int count = 0;
    bool armed = false;
    std::string label;
    eng::Vec2 offset;
    eng::Ref<eng::GameObject> target;
    eng::Ref<Gadget> partner;
    eng::CallbackList onWin;
    int awakeCalls = 0;  // not a field: every clone starts from zero

    void Awake() override { ++awakeCalls; }
    void Record(std::string note) { Calls().push_back(gameObject().name() + ":" + note); }
    void Boost(float by, int times) { speed += by * static_cast<float>(times); }

    static void Reflect(eng::TypeBuilder<Gadget>& t) {
        t.Field("speed", &Gadget::speed)
            .Field("count", &Gadget::count)
            .Field("armed", &Gadget::armed)
            .Field("label", &Gadget::label)
            .Field("offset", &Gadget::offset)
            .Field("target", &Gadget::target)
            .Field("partner", &Gadget::partner)
            .Field("onWin", &Gadget::onWin);
        t.Method("Record", &Gadget::Record).Method("Boost", &Gadget::Boost);
    }
};

class Marker : public eng::Component {
  public:
    int id = 0;
    static void Reflect(eng::TypeBuilder<Marker>& t) { t.Field("id", &Marker::id); }
};

inline void RegisterTestComponents() {
    eng::Registry::Global().Register<Gadget>();
    eng::Registry::Global().Register<Marker>();
}

/// A whole document around a root object written as JSON.
inline std::string Scene(const std::string& root) {
    return R"({"format": "pondra-scene/1", "root": )" + root + "}";
}

}  // namespace datatest
