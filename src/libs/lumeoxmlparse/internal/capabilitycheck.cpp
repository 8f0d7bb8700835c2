/*
 * Checks the device capability groups after they have been loaded, appends readable lines about
 * problems to the caller's list, and overwrites some bad properties with an "off" value.
 * checkCapability() builds a short-lived Checker whose run() goes from missing groups through
 * windows, lists, layouts and limits to the inputs and resolutions. Two sources are combined
 * throughout: the current property of a group object and the record of keys the file wrote, so
 * that many checks leave built-in values alone. Some findings change the capability object, others
 * are only reported, and the consequence text in each line says what follows.
 */
#include "capabilitycheck.h"

#include "capabilityslots.h"
#include "devicecapability.h"

#include <QRegularExpression>
#include <QStringList>
#include <QVariant>

namespace LumeoXmlParse {
namespace Internal {

namespace {

// The groups the pages read, each with the key its page depends on most.
struct NeededGroup
{
    // The group whose presence is tested through getSlotObject().
    DeviceCapability::Slot slot;
    // Only quoted in the message. A group that exists without this key is not reported as missing.
    const char *key;
};

const NeededGroup kNeededGroups[] = {
    {DeviceCapability::Slot_sendProperty, "IsSupportTakeControlSuspend"},
    {DeviceCapability::Slot_inputProperty, "IsSupportImageQuality"},
    {DeviceCapability::Slot_outputProperty, "OutputSwitch"},
    {DeviceCapability::Slot_presetProperty, "PresetCount"},
    {DeviceCapability::Slot_windowProperty, "WindowCount"},
    {DeviceCapability::Slot_OSDProperty, "SupportOsdList"},
    {DeviceCapability::Slot_SystemProperty, "PresetSwitchTimeOut"},
    {DeviceCapability::Slot_ResolutionParam, "RefresRate"},
    {DeviceCapability::Slot_OutResolutionParam, "Resolution"},
};

// Input slots examined by run(), in the order their lines appear. missingGroups() uses the same
// table to decide whether the device has an input at all, so a slot left out here gets no value
// checks and does not count as an input.
const DeviceCapability::Slot kInputSlots[] = {
    DeviceCapability::Slot_DVIInput,       DeviceCapability::Slot_CVBSInput,     DeviceCapability::Slot_HDMIInput,
    DeviceCapability::Slot_SDIInput,       DeviceCapability::Slot_SDI12GInput,   DeviceCapability::Slot_NA,
    DeviceCapability::Slot_HDMI14DVIInput, DeviceCapability::Slot_OPTInput,      DeviceCapability::Slot_OPTMOSIACInput,
    DeviceCapability::Slot_DVIMOSICInput,  DeviceCapability::Slot_VGAInput,      DeviceCapability::Slot_DualDVIInput,
    DeviceCapability::Slot_DPInput,        DeviceCapability::Slot_DP12Input,     DeviceCapability::Slot_HDMI14Input,
    DeviceCapability::Slot_HDMI20Input,    DeviceCapability::Slot_YPbPrInput,    DeviceCapability::Slot_USBInput,
    DeviceCapability::Slot_HBaseInput,
};

// The splicing layouts the layout box knows.
const QStringList kLayouts = {"1x1", "1x2", "2x1", "1x3", "3x1", "2x2", "1x4", "4x1"};

// Holds the context of one check so that the helpers need only a slot and a key. The methods are
// const because they leave the members alone, yet several of them change the capability's groups
// and the line list through the stored pointers.
class Checker
{
public:
    Checker(const QString &fileName, DeviceCapability *capability, const WrittenKeys &written, QStringList *lines)
        : m_file(fileName), m_cap(capability), m_written(written), m_lines(lines)
    {
    }

    // Groups that are absent are named first; the later checks pass silently over a null group, so
    // one missing element does not produce a line for each of its keys.
    void run()
    {
        missingGroups();
        windowsAndPresets();
        pictureList(DeviceCapability::Slot_OSDProperty, "SupportOsdList", "osdMaxNum", true);
        pictureList(DeviceCapability::Slot_LogoProperty, "SupportLogoList", "logoListMaxNum", true);
        pictureList(DeviceCapability::Slot_BkgProperty, "SupportbkgList", "ListMaxNum", true);
        // Text entries have no picture, hence false: only the list size is checked and the Image*
        // limits are not read.
        pictureList(DeviceCapability::Slot_TextProperty, "SupportTextList", "textListMaxNum", false);
        effects();
        layouts();
        outputLimits();
        for (DeviceCapability::Slot slot : kInputSlots)
            input(slot);
        outputResolutions();
    }

private:
    QObject *group(DeviceCapability::Slot slot) const { return m_cap->getSlotObject(slot); }
    // Tells a value supplied by the file from a built-in one, which property() alone cannot do.
    // The lookup goes by object address, so the record must have been made with the same group
    // objects.
    bool wrote(const QObject *g, const char *key) const
    {
        return m_written.value(g).contains(QString::fromLatin1(key));
    }
    static QString name(DeviceCapability::Slot slot) { return QString::fromLatin1(slotInfo(slot).element); }

    void warn(const QString &line) const { m_lines->append(line); }

    // Builds the common line form, "capability file F: Group.Key problem; consequence". It only
    // writes the line; a caller that announces a changed value must set the property itself.
    void report(DeviceCapability::Slot slot, const char *key, const QString &problem, const QString &consequence) const
    {
        // All five texts go into one arg() call, which replaces them in a single pass. With
        // chained calls, a "%1" inside a value quoted from the file could be taken for a place
        // marker.
        warn(QStringLiteral("capability file %1: %2.%3 %4; %5")
                 .arg(m_file, name(slot), QString::fromLatin1(key), problem, consequence));
    }

    // Gathers the absent groups into a single line and changes nothing.
    void missingGroups() const
    {
        QStringList missing;
        for (const NeededGroup &needed : kNeededGroups) {
            if (!group(needed.slot))
                missing.append(QStringLiteral("%1 (%2)").arg(name(needed.slot), QString::fromLatin1(needed.key)));
        }
        // One input element of whatever kind is enough, so the absence of single input slots is
        // not reported; only a device with none of them is.
        bool anyInput = false;
        for (DeviceCapability::Slot slot : kInputSlots)
            anyInput = anyInput || group(slot);
        if (!anyInput)
            missing.append(QStringLiteral("any input element (InputType)"));
        if (!missing.isEmpty())
            warn(QStringLiteral("capability file %1 lacks groups its pages need: %2; their keys keep "
                                "the built-in answers")
                     .arg(m_file, missing.join(QStringLiteral(", "))));
    }

    // An int key that must lie in [low, high]; outside it the key becomes off.
    bool intInRange(DeviceCapability::Slot slot, const char *key, int low, int high, int off,
                    const QString &consequence) const
    {
        // Returns true also when there was nothing to judge: the group is absent or the file did
        // not write the key, in which case the built-in value stands.
        QObject *g = group(slot);
        if (!g || !wrote(g, key))
            return true;
        const int value = g->property(key).toInt();
        if (value >= low && value <= high)
            return true;
        report(slot, key, QStringLiteral("%1 is outside %2..%3").arg(value).arg(low).arg(high), consequence);
        // The value is replaced by off, not moved to the nearest bound: a WindowCount of 65 with
        // the range 0..64 becomes 0, not 64.
        g->setProperty(key, off);
        return false;
    }

    void windowsAndPresets() const
    {
        intInRange(DeviceCapability::Slot_windowProperty, "WindowCount", 0, 64, 0,
                   QStringLiteral("no windows are offered"));
        intInRange(DeviceCapability::Slot_windowProperty, "windowCountOfClone", 0, 64, 0,
                   QStringLiteral("no clones are offered"));
        intInRange(DeviceCapability::Slot_presetProperty, "PresetCount", 0, 1024, 0,
                   QStringLiteral("no presets are offered"));
    }

    // A picture list the device offers needs a list size and usable picture limits.
    void pictureList(DeviceCapability::Slot slot, const char *flag, const char *sizeKey, bool hasImageLimits) const
    {
        // The flag decides whether there is anything to check. The first failure clears it and
        // returns, so a list gets at most one line here even if several of its limits are bad.
        QObject *g = group(slot);
        if (!g || !g->property(flag).toBool())
            return;
        const QString off = QStringLiteral("%1 is taken as false").arg(QString::fromLatin1(flag));
        const int size = g->property(sizeKey).toInt();
        // The size is judged only if the file wrote it. This test comes before the image limits,
        // so it also covers the lists that have none.
        if (wrote(g, sizeKey) && (size < 1 || size > 255)) {
            report(slot, sizeKey, QStringLiteral("%1 is outside 1..255").arg(size), off);
            g->setProperty(flag, false);
            return;
        }
        if (!hasImageLimits)
            return;
        const struct
        {
            const char *min;
            const char *max;
        } pairs[] = {{"ImageMinWidth", "ImageMaxWidth"}, {"ImageMinHeight", "ImageMaxHeight"}};
        for (const auto &pair : pairs) {
            // One written key is enough to test the pair; the other side then comes from the
            // current built-in value, since the two must fit together.
            if (!wrote(g, pair.min) && !wrote(g, pair.max))
                continue;
            const int low = g->property(pair.min).toInt();
            const int high = g->property(pair.max).toInt();
            // Equal limits are allowed and mean one fixed size. A minimum of 64 with a maximum of
            // 32 fails on high < low, and the whole list is switched off.
            if (low < 1 || high < low) {
                report(slot, pair.max, QStringLiteral("%1 with %2 %3 is no range").arg(high).arg(QString::fromLatin1(pair.min)).arg(low),
                       off);
                g->setProperty(flag, false);
                return;
            }
        }
        if (wrote(g, "ImageMaxPixel") && g->property("ImageMaxPixel").toInt() < 1) {
            report(slot, "ImageMaxPixel", QStringLiteral("%1 is below 1").arg(g->property("ImageMaxPixel").toInt()), off);
            g->setProperty(flag, false);
        }
    }

    // "n|n|..." with every n an effect number 0..30.
    static bool isEffectList(const QString &text)
    {
        if (text.isEmpty())
            return false;
        // split() keeps empty pieces and toInt() fails on them, so "1||2" and "1|" are refused.
        // "0|30" passes, "5|31" does not.
        for (const QString &part : text.split(QLatin1Char('|'))) {
            bool ok = false;
            const int n = part.toInt(&ok);
            if (!ok || n < 0 || n > 30)
                return false;
        }
        return true;
    }

    void effectList(DeviceCapability::Slot slot, const char *flag, const char *listKey) const
    {
        QObject *g = group(slot);
        // A list the file did not write is not judged, even if the flag is on. A written but empty
        // list does fail and turns the effect off.
        if (!g || !g->property(flag).toBool() || !wrote(g, listKey))
            return;
        const QString list = g->property(listKey).toString();
        if (isEffectList(list))
            return;
        report(slot, listKey, QStringLiteral("\"%1\" is not a list of effect numbers 0..30").arg(list),
               QStringLiteral("%1 is taken as false").arg(QString::fromLatin1(flag)));
        g->setProperty(flag, false);
    }

    void effects() const
    {
        effectList(DeviceCapability::Slot_sendProperty, "IsSupportTakeEffect", "SupportTakeEffectType");
        effectList(DeviceCapability::Slot_sendProperty, "IsCutInputEffect", "SupportInputEffectType");
        effectList(DeviceCapability::Slot_presetProperty, "IsSupportSplicePresetEffect", "SupportSplicePresetEffectType");
    }

    void layouts() const
    {
        QObject *g = group(DeviceCapability::Slot_outputProperty);
        if (!g)
            return;
        const char *keys[] = {"singleLinkSpliceModleIterms", "singleLinkTakeModleIterms", "dualLinkSpliceModleIterms",
                              "dualLinkTakeModleIterms"};
        // anyKnown covers the four lists together, so one usable layout in one of them keeps
        // OutputSwitch on. anyWritten records whether the file gave any of these lists, even an
        // empty one.
        bool anyKnown = false;
        bool anyWritten = false;
        for (const char *key : keys) {
            const QString text = g->property(key).toString();
            anyWritten = anyWritten || wrote(g, key);
            if (text.isEmpty())
                continue;
            // Unknown items are reported one by one but stay in the property. For "1x2|5x5" there
            // is one line, about 5x5, and anyKnown is true because of 1x2.
            for (const QString &item : text.split(QLatin1Char('|'))) {
                if (kLayouts.contains(item)) {
                    anyKnown = true;
                } else {
                    report(DeviceCapability::Slot_outputProperty, key,
                           QStringLiteral("holds the unknown layout \"%1\"").arg(item),
                           QStringLiteral("it is not offered"));
                }
            }
        }
        // Without a written list the switch is left as it is, since the file has then said nothing
        // about layouts that could contradict it.
        if (g->property("OutputSwitch").toBool() && anyWritten && !anyKnown) {
            report(DeviceCapability::Slot_outputProperty, "OutputSwitch",
                   QStringLiteral("is true without a layout in the four layout lists"),
                   QStringLiteral("it is taken as false"));
            g->setProperty("OutputSwitch", false);
        }
    }

    // Tests width and height limits like the picture lists do, but only reports: the properties
    // keep their values, and both pairs are checked even if the first one fails.
    void outputLimits() const
    {
        QObject *g = group(DeviceCapability::Slot_outputProperty);
        if (!g)
            return;
        const struct
        {
            const char *min;
            const char *max;
        } pairs[] = {{"MinWidthValueResolution", "MaxWidthValueResolution"},
                     {"MinHeigthValueResolution", "MaxHeigthValueResolution"}};
        for (const auto &pair : pairs) {
            if (!wrote(g, pair.min) && !wrote(g, pair.max))
                continue;
            const int low = g->property(pair.min).toInt();
            const int high = g->property(pair.max).toInt();
            if (low < 1 || high < low)
                report(DeviceCapability::Slot_outputProperty, pair.max,
                       QStringLiteral("%1 with %2 %3 is no range").arg(high).arg(QString::fromLatin1(pair.min)).arg(low),
                       QStringLiteral("custom output sizes cannot be set within it"));
        }
    }

    // "W*H@r/r|W*H@r|...": what the input and output pages parse (an interlaced size
    // carries a letter, 1920*1080i). Their splits keep empty pieces, so an empty entry
    // or rate is no fault; a piece of another form is.
    static bool isResolutionList(const QString &text)
    {
        // Sizes cannot start with 0, and the "@" is required even when no rate follows.
        // "1920*1080@60/59.94" and "1280*720@" match; "1920*1080" and "0*720@60" do not. Being
        // static, the pattern is built once and reused for each input.
        static const QRegularExpression entry(
            QStringLiteral("^[1-9][0-9]*\\*[1-9][0-9]*[a-z]*@([0-9]+(\\.[0-9]+)?)?(/([0-9]+(\\.[0-9]+)?)?)*$"));
        bool any = false;
        for (const QString &part : text.split(QLatin1Char('|'))) {
            if (part.isEmpty())
                continue;
            if (!entry.match(part).hasMatch())
                return false;
            any = true;
        }
        // At least one real entry is needed, so an empty text or one made only of "|" is not a
        // list.
        return any;
    }

    // Stricter than isResolutionList(): empty pieces fail, so "50|59.94" passes while "50|" and an
    // empty text do not. Callers that accept an empty value must test for it first.
    static bool isRateList(const QString &text)
    {
        static const QRegularExpression rate(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
        for (const QString &part : text.split(QLatin1Char('|'))) {
            if (!rate.match(part).hasMatch())
                return false;
        }
        return true;
    }

    void input(DeviceCapability::Slot slot) const
    {
        QObject *g = group(slot);
        if (!g)
            return;
        const int type = g->property("InputType").toInt();
        // A negative type counts as not given. The YPbPr input is exempt from this line.
        if (type < 0 && slot != DeviceCapability::Slot_YPbPrInput)
            report(slot, "InputType", QStringLiteral("is missing"), QStringLiteral("the input is never found"));
        intInRange(slot, "Number", 0, 64, 0, QStringLiteral("the input is taken as absent"));
        // The keys below matter only to inputs with this support, so they are not examined when it
        // is 0. Type and number are checked above because they apply either way.
        if (g->property("IsSupportResolutionRefix").toInt() == 0)
            return;
        const QString consequence = QStringLiteral("IsSupportResolutionRefix is taken as 0: the input is left out of "
                                                   "the input pages");
        const QString list = g->property("ResolutionRefresRate").toString();
        if (wrote(g, "ResolutionRefresRate") && !isResolutionList(list)) {
            report(slot, "ResolutionRefresRate", QStringLiteral("\"%1\" is not a list of W*H@rates").arg(list), consequence);
            // Clearing the support value is what takes the input off the pages. The return keeps
            // the remaining keys from adding lines about an input that is already left out.
            g->setProperty("IsSupportResolutionRefix", 0);
            return;
        }
        if (wrote(g, "MaxBandwidth") && g->property("MaxBandwidth").toInt() < 1) {
            report(slot, "MaxBandwidth", QStringLiteral("%1 is below 1").arg(g->property("MaxBandwidth").toInt()),
                   consequence);
            g->setProperty("IsSupportResolutionRefix", 0);
            return;
        }
        const QString preset = g->property("DefaultPresetResolution").toString();
        // An empty default is accepted as no default. A malformed one is reported but stays in the
        // property, and the check goes on to the custom rates.
        if (!preset.isEmpty() && !isResolutionList(preset))
            report(slot, "DefaultPresetResolution", QStringLiteral("\"%1\" is not W*H@rate").arg(preset),
                   QStringLiteral("the input pages have no default"));
        const QString custom = g->property("CustomRefresRate").toString();
        if (!custom.isEmpty() && !isRateList(custom)) {
            report(slot, "CustomRefresRate", QStringLiteral("\"%1\" is not a list of rates").arg(custom),
                   QStringLiteral("no custom rates are offered"));
            // Only the custom rates are dropped; the input itself and its resolution list stay in
            // use.
            g->setProperty("CustomRefresRate", QString());
        }
    }

    // Reports only and changes no property, for the output group and then for the input dialog's
    // rates.
    void outputResolutions() const
    {
        if (QObject *g = group(DeviceCapability::Slot_OutResolutionParam)) {
            const QString list = g->property("Resolution").toString();
            // A written but empty list is reported too, because isResolutionList() refuses empty
            // text.
            if (wrote(g, "Resolution") && !isResolutionList(list))
                report(DeviceCapability::Slot_OutResolutionParam, "Resolution",
                       QStringLiteral("\"%1\" is not a list of W*H@rates").arg(list),
                       QStringLiteral("the output page offers no resolution"));
            const QString rates = g->property("RefresRate").toString();
            // Empty is fine here and means no custom rates, unlike the input dialog's RefresRate
            // below, where a written empty value is reported.
            if (!rates.isEmpty() && !isRateList(rates))
                report(DeviceCapability::Slot_OutResolutionParam, "RefresRate",
                       QStringLiteral("\"%1\" is not a list of rates").arg(rates),
                       QStringLiteral("the output page offers no custom rate"));
        }
        if (QObject *g = group(DeviceCapability::Slot_ResolutionParam)) {
            const QString rates = g->property("RefresRate").toString();
            if (wrote(g, "RefresRate") && (rates.isEmpty() || !isRateList(rates)))
                report(DeviceCapability::Slot_ResolutionParam, "RefresRate",
                       QStringLiteral("\"%1\" is not a list of rates").arg(rates),
                       QStringLiteral("the input dialog offers no rate"));
        }
    }

    QString m_file;
    DeviceCapability *m_cap;
    // Kept by reference, so the caller's record must outlive the Checker. The two pointers beside
    // it are not owned either.
    const WrittenKeys &m_written;
    QStringList *m_lines;
};

} // namespace

// Call this once the groups hold the file's values, and before the pages read them, because it may
// switch features off. capability and lines must not be null, as both are used without a test. New
// lines go after those already in the list.
void checkCapability(const QString &fileName, DeviceCapability *capability, const WrittenKeys &written,
                     QStringList *lines)
{
    Checker(fileName, capability, written, lines).run();
}

} // namespace Internal
} // namespace LumeoXmlParse
