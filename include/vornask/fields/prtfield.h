#pragma once

#include "vornask/core/geometry.h"
#include "vornask/core/printer_description.h"
#include "vornask/export.h"

namespace vornask {

class CacheEngineBase;
class FieldCollection;
class PrinterModel;
class prtdev;
class prtstream;

/// The phases that the library itself gives a meaning. The others are the language module's to number.
enum : int {
    kPhaseAdded = -2,           ///< The field has just been put into a collection.
    kPhasePrinterCommands = -1  ///< Text in the printer-command font is sent.
};

/// One thing on a label. A language module derives a kind for each thing that its printer draws, and writes the
/// printer's command in `Phase`.
class VORNASK_EXPORT prtfield {
public:
    explicit prtfield(FieldCollection* collection) : collection_(collection) {}
    prtfield(const prtfield&) = default;
    prtfield& operator=(const prtfield&) = default;
    virtual ~prtfield();

    virtual void Phase(int /*phase*/) {}
    virtual bool IsTextField() const { return false; }
    virtual bool IsGraphicsField() const { return false; }
    virtual bool IsBarCodeField() const { return false; }
    virtual bool IsLineField() const { return false; }
    virtual void UpdateCacheEngine(CacheEngineBase* /*engine*/) {}
    /// What the field covers in the printer's frame, all four edges included; null for a field without an extent.
    virtual ORect GetBounds() const { return {}; }

    /// A locked field stays for the following pages.
    void Lock() { locked_ = true; }
    void Unlock() { locked_ = false; }
    bool IsLocked() const { return locked_; }

protected:
    virtual int GetTextDescent() const { return 0; }

    FieldCollection* GetFieldCollection() const { return collection_; }
    /// Only for a field whose collection belongs to a device.
    prtdev* GetEngine() const;
    prtstream* GetStream() const;
    PrinterModel* GetModel() const;

    /// The bounds of a field of that unturned size whose `anchor` lies at (x, y), validated.
    ORect GetBounds(int x, int y, int width, int height, int rotation, Anchor anchor, bool relative) const;
    /// Raises negative edges to 0, and uncrosses crossed ones.
    static void ValidateBounds(ORect& bounds);
    /// From dots at the model's resolution to the unit of the printer's commands, each edge by `MapResolution`.
    ORect MapBounds(const ORect& bounds) const;

private:
    friend class FieldCollection;

    bool locked_ = false;
    FieldCollection* collection_;
};

}  // namespace vornask
