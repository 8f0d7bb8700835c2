#pragma once

#include "devemu_global.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace devemu {

// What the emulator reads of a model's capability file: the root's keys, the first
// element of each name (the one the desktop uses) and the inputs in file order. The
// files keep every value in an attribute, so a reader of start tags is enough; it needs
// nothing of the desktop, whose loader it must not borrow to agree with it.
class DEVEMU_EXPORT CapabilityFile
{
public:
    using Attributes = std::map<std::string, std::string>;
    struct Element {
        std::string name;
        int depth = 0;
        Attributes attributes;
    };

    // nullopt with the reason in `error` when the file cannot be read or its root is not
    // a DeviceCapability element.
    static std::optional<CapabilityFile> load(const std::string &path, std::string *error = nullptr);
    static std::optional<CapabilityFile> parse(const std::string &text, std::string *error = nullptr);

    const Attributes &root() const { return m_root; }
    // The first element of that name, shallowest first, as the desktop picks it.
    const Attributes *group(const std::string &name) const;
    // The input elements (those carrying InputType), in file order.
    std::vector<const Element *> inputs() const;

    // A key of a group (or of the root for an empty group name), when the file has it.
    std::optional<std::string> text(const std::string &group, const std::string &key) const;
    std::optional<long> number(const std::string &group, const std::string &key) const;
    // true/false or 1/0; nullopt when the key is absent or not a boolean.
    std::optional<bool> flag(const std::string &group, const std::string &key) const;

    static std::optional<long> toNumber(const std::string &text);

private:
    Attributes m_root;
    std::vector<Element> m_elements;
};

} // namespace devemu
