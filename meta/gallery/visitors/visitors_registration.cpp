/*
 * Forwards the layer's engine to RegisterVisitorTemplates, so the meta layer needs no knowledge of
 * the templates.
 */
#include "meta/gallery/visitors/visitors_registration.h"

#include "core/core_layer.h"
#include "meta/gallery/visitors/visitor_templates.h"
#include "platform/engine/engine.h"

namespace meta::gallery {

void RegisterVisitors(const core::LayerRegistry& layer) { RegisterVisitorTemplates(layer.Engine); }

}  // namespace meta::gallery
