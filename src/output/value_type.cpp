// value_type.cpp: the semantic value type of the generated parser. For C whether the default
// type applies; for Java the value stack members of the parser class, typed either by
// -Jsemantic= or by a generated value class that is written to a file of its own. The text is
// in value.java under src/output/templates/.

#include "output/value_type.h"

#include <string>
#include <string_view>

namespace grelk {

namespace {

bool is_primitive(std::string_view type) {
    for (std::string_view p : {"byte", "short", "char", "int", "long", "float", "double"})
        if (type == p) return true;
    return false;
}

// The type that arrays are created with: a generic type loses its arguments there.
std::string new_array_type(const std::string& type) {
    if (is_primitive(type)) return type;
    return type.substr(0, type.find('<'));
}

}  // namespace

bool declares_value_type(const Grammar& g) {
    return !g.unionized && (g.ntags == 0 || !g.interface.value_type.empty());
}

std::string java_value_type(const Options& o) {
    return o.jsemantic_type.empty() ? o.jclass_name + "Val" : o.jsemantic_type;
}

void output_java_values(Run& run, const Options& o, Fill& fill) {
    Writer& code = *run.code;
    const Template value_java(value_java_template);
    const std::string& type = o.jsemantic_type;
    if (!type.empty()) {
        // the stack of the given type; it doubles whenever a push runs past its end
        fill.values["TYPE"] = type;
        fill.values["ELEMENT_TYPE"] = new_array_type(type);
        fill.conditions["primitive"] = is_primitive(type);
        value_java.write(code, "semantic_type", fill);
        return;
    }
    // The value class, an int, a double, a String and an Object slot like the members of a
    // union, and the stack of it, which doubles when full the way the state stack grows.
    const std::string v = java_value_type(o);
    fill.values["VALUE_CLASS"] = v;
    Writer* value_file = open_output(run, run.java_dir + v + ".java");
    value_java.write(*value_file, "value_class", fill);
    value_java.write(code, "value_stack", fill);
}

}  // namespace grelk
