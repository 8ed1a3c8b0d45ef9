#pragma once

// What the application drew, on its way to the language module. Copies share the framework records, which are freed
// with their last holder. `MakeRecord` builds such a record and `RecordData` finds its data.

#include <memory>
#include <utility>

#include "vornask/core/label_records.h"
#include "vornask/core/record_block.h"

namespace vornask {

using SerializationParametersPtr = std::shared_ptr<QDSerializationParameters>;

/// The base of every label data record. Its parameters are empty unless the field is serialized.
class SerializableData {
public:
    SerializableData() = default;
    explicit SerializableData(SerializationParametersPtr parameters) : parameters_(std::move(parameters)) {}

    const SerializationParametersPtr& GetSerializationParameters() const { return parameters_; }
    void SetSerializationParameters(const SerializationParametersPtr& parameters) { parameters_ = parameters; }

private:
    SerializationParametersPtr parameters_;
};

template <class Record>
class BarcodeData : public SerializableData {
public:
    BarcodeData() = default;
    BarcodeData(std::shared_ptr<Record> barcode, SerializationParametersPtr parameters)
        : SerializableData(std::move(parameters)), barcode_(std::move(barcode)) {}

    std::shared_ptr<Record>& GetBarcode() { return barcode_; }
    const std::shared_ptr<Record>& GetBarcode() const { return barcode_; }
    void SetBarcode(const std::shared_ptr<Record>& barcode) { barcode_ = barcode; }

private:
    std::shared_ptr<Record> barcode_;
};

using BarcodeData1D = BarcodeData<QDBarCodeData>;
using BarcodeData2D = BarcodeData<QD2DBarCodeData>;

class RFIDData : public SerializableData {
public:
    RFIDData() = default;
    RFIDData(std::shared_ptr<QDRFIDData> rfid, SerializationParametersPtr parameters)
        : SerializableData(std::move(parameters)), rfid_(std::move(rfid)) {}

    std::shared_ptr<QDRFIDData>& GetRFID() { return rfid_; }
    const std::shared_ptr<QDRFIDData>& GetRFID() const { return rfid_; }
    void SetRFID(const std::shared_ptr<QDRFIDData>& rfid) { rfid_ = rfid; }

private:
    std::shared_ptr<QDRFIDData> rfid_;
};

class MagneticStripeData : public SerializableData {
public:
    MagneticStripeData() = default;
    MagneticStripeData(std::shared_ptr<QDMagStripeData> stripe, SerializationParametersPtr parameters)
        : SerializableData(std::move(parameters)), stripe_(std::move(stripe)) {}

    std::shared_ptr<QDMagStripeData>& GetMagneticStripe() { return stripe_; }
    const std::shared_ptr<QDMagStripeData>& GetMagneticStripe() const { return stripe_; }
    void SetMagneticStripe(const std::shared_ptr<QDMagStripeData>& stripe) { stripe_ = stripe; }

private:
    std::shared_ptr<QDMagStripeData> stripe_;
};

}  // namespace vornask
