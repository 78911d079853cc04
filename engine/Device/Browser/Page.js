// The functions that Page.h declares. `Module.page` is the page around the game, from page/page.js.
mergeInto(LibraryManager.library, {
    $requests: { lastNumber: 0, running: {} },

    $readBytes: function (text, size) {
        return HEAPU8.slice(text, text + size);
    },

    // Games on one host share their storage, so the names bear the product's.
    $withItem: function (name, use) {
        try {
            use(localStorage, 'Tamberlo/' + UTF8ToString(name));
            return 0;
        } catch (error) {
            Module.page.tell('storage');
            return allocateUTF8(String(error));
        }
    },

    // A browser that keeps nothing for the page refuses even to show its storage, whatever one means to do with it.
    PageIsStorageRefused: function () {
        try {
            return !localStorage;
        } catch (error) {
            return true;
        }
    },

    $exchange: async function (url, options, maxBytes) {
        const isSecure = (address) => address.startsWith('https://');
        const insecure = { result: 'ConnectionError', status: 0, text: 'Only https is spoken' };
        if (!isSecure(url)) return insecure;

        const response = await fetch(url, options);
        const status = response.status;
        if (!isSecure(response.url)) return insecure;
        if (!response.ok) return { result: 'ProtocolError', status, text: 'HTTP ' + status };

        const reader = response.body && response.body.getReader();
        const decoder = new TextDecoder();
        let text = '';
        for (let size = 0; reader; ) {
            const part = await reader.read();
            if (part.done) break;
            size += part.value.length;
            if (size > maxBytes)
                return { result: 'DataError', status, text: 'The answer is longer than ' + maxBytes + ' bytes' };
            text += decoder.decode(part.value, { stream: true });
        }
        return { result: 'Success', status, text: text + decoder.decode() };
    },

    PageIsTouchDevice: function () {
        return matchMedia('(pointer: coarse)').matches;
    },

    PageLanguage: function () {
        return allocateUTF8(Module.page.language);
    },

    PageInset: function (edge) {
        return Module.page.inset(UTF8ToString(edge));
    },

    PageOpen: function (address) {
        const tab = window.open(UTF8ToString(address));
        if (tab) tab.opener = null;
        return Boolean(tab);
    },

    PageArrivingFiles: function () {
        return allocateUTF8(JSON.stringify(Module.arrivingFiles || []));
    },

    PageTakeAssets__deps: ['malloc'],
    PageTakeAssets: function (size) {
        const pack = new Uint8Array(Module.assetPack);
        Module.assetPack = null;
        const address = _malloc(pack.length);
        HEAPU8.set(pack, address);
        HEAPU32[size >> 2] = pack.length;
        return address;
    },

    PageStarting: function (done, steps) {
        Module.page.starting(done / steps);
    },

    // SDL's sound driver calls these two without asking the linker for them.
    PageStarted__deps: ['$autoResumeAudioContext', '$dynCall'],
    PageStarted: function (session) {
        Module.page.start({
            setHidden: (isHidden) => _SetSessionHidden(session, isHidden),
            openSound: () => _OpenSessionSound(session),
            inspect: (name) => {
                const text = allocateUTF8(name);
                const report = UTF8ToString(_InspectSession(session, text));
                _free(text);
                return JSON.parse(report);
            },
            measure: () => JSON.parse(UTF8ToString(_MeasureSession(session))),
        });
    },

    PageFailed: function () {
        Module.page.stop('failed');
    },

    PageReadItem__deps: ['$withItem'],
    PageReadItem: function (name, text) {
        return withItem(name, (storage, key) => {
            const item = storage.getItem(key);
            const copy = item === null ? 0 : allocateUTF8(item);
            HEAPU32[text >> 2] = copy;
        });
    },

    PageWriteItem__deps: ['$withItem', '$readBytes'],
    PageWriteItem: function (name, text, size) {
        return withItem(name, (storage, key) => storage.setItem(key, new TextDecoder().decode(readBytes(text, size))));
    },

    PageRemoveItem__deps: ['$withItem'],
    PageRemoveItem: function (name) {
        return withItem(name, (storage, key) => storage.removeItem(key));
    },

    PageSend__deps: ['$requests', '$exchange', '$readBytes'],
    PageSend: function (url, body, size, contentType, timeout, maxBytes) {
        const request = { control: new AbortController() };
        const options = { signal: request.control.signal, credentials: 'omit', cache: 'no-store' };
        if (body) {
            options.method = 'POST';
            options.body = readBytes(body, size);
            options.headers = { 'Content-Type': UTF8ToString(contentType) };
        }
        request.timer = setTimeout(() => request.control.abort(), timeout * 1000);
        // An error's message may repeat the address, so only its name is passed on.
        exchange(UTF8ToString(url), options, maxBytes >>> 0).then(
            (outcome) => (request.outcome = outcome),
            (error) => (request.outcome = { result: 'ConnectionError', status: 0, text: error.name }));
        requests.running[++requests.lastNumber] = request;
        return requests.lastNumber;
    },

    PageResponse__deps: ['$requests'],
    PageResponse: function (number) {
        const outcome = requests.running[number].outcome;
        return outcome ? allocateUTF8(JSON.stringify(outcome)) : 0;
    },

    PageAbandon__deps: ['$requests'],
    PageAbandon: function (number) {
        const request = requests.running[number];
        clearTimeout(request.timer);
        request.control.abort();
        delete requests.running[number];
    },
});
