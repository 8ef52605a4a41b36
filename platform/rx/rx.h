#pragma once
// Everything of the reactive library in one include.

#include "platform/rx/composite_disposable.h"
#include "platform/rx/frame_scheduler.h"
#include "platform/rx/object_pool.h"
#include "platform/rx/observable.h"
#include "platform/rx/observer.h"
#include "platform/rx/reactive_property.h"
#include "platform/rx/subject.h"
