/* tesk.js: plays the pages that the Tesk studio writes, in browsers without Java.
 *
 * Loaded after the APPLET elements of a page, it takes every APPLET whose CODE is
 * a class it plays, reads its PARAMs, puts a canvas in place of the fallback
 * content and runs the project: the event graphs of the objects, their coded
 * expressions, the built-in actions and the animation plug-in's actions.
 *
 * Texts are kept as byte strings (one character per UTF-8 byte) while the
 * project runs, so that lengths, comparisons and character codes in expressions
 * give what the studio's own evaluator gives; they are decoded only to be shown.
 *
 * A page that sets window.TeskVirtualClock = true before this file runs is driven
 * by Tesk.advance(ms) instead of the browser's clock (used by tests).
 */
(function (window, document) {
  'use strict';

  if (window.Tesk && window.Tesk.version) {
    window.Tesk.scan();
    return;
  }

  const PLAYED_CLASSES = ['Tesk.class'];
  const EVENT_NAMES = ['PageEnter', 'PageLoaded', 'PageExit', 'MouseDown', 'MouseMove', 'MouseUp',
    'MouseEnter', 'MouseExit', 'MouseDrag', 'MouseDblClick', 'Key', 'Timer', 'UserEvent',
    'FrameSequence', 'PathSequence'];
  const EV = { enter: 0, loaded: 1, exit: 2, down: 3, move: 4, up: 5, mouseEnter: 6, mouseExit: 7,
    drag: 8, dblClick: 9, key: 10, timer: 11, user: 12, frameSequence: 13, pathSequence: 14 };
  const EVENT_TOTAL = 15;
  const SYS = { timer: 0, mouseX: 1, mouseY: 2, key: 3, event: 4, mouseButton: 5, pi: 40 };
  const SLOT_COUNT = 88;
  const PREDEFINED_STEPS = 10;
  const CURSORS = ['default', 'crosshair', 'text', 'wait', 'sw-resize', 'se-resize', 'nw-resize',
    'ne-resize', 'n-resize', 's-resize', 'w-resize', 'e-resize', 'pointer', 'move'];
  const MAX_RUNS_PER_ADVANCE = 10000;
  // What "key" holds for keys that type no character: the control characters for
  // those that have one, codes from 1000 for the others, so that none is taken for
  // a character. Keys missing here (Shift, Control, Alt alone) raise no Key event.
  const SPECIAL_KEYS = { Enter: 10, Backspace: 8, Tab: 9, Escape: 27, Delete: 127,
    Home: 1000, End: 1001, PageUp: 1002, PageDown: 1003, ArrowUp: 1004, ArrowDown: 1005,
    ArrowLeft: 1006, ArrowRight: 1007, F1: 1008, F2: 1009, F3: 1010, F4: 1011, F5: 1012, F6: 1013,
    F7: 1014, F8: 1015, F9: 1016, F10: 1017, F11: 1018, F12: 1019, PrintScreen: 1020,
    ScrollLock: 1021, CapsLock: 1022, NumLock: 1023, Pause: 1024, Insert: 1025 };

  // The "key" of a keydown, or null when the key raises no Key event.
  function keyCode(event) {
    if (Array.from(event.key).length === 1) return event.key.codePointAt(0);
    return Object.prototype.hasOwnProperty.call(SPECIAL_KEYS, event.key) ? SPECIAL_KEYS[event.key] : null;
  }

  // ---- Texts ---------------------------------------------------------------------

  function toBytes(text) {
    return unescape(encodeURIComponent(text));
  }

  function fromBytes(bytes) {
    const array = new Uint8Array(bytes.length);
    for (let i = 0; i < bytes.length; ++i) array[i] = bytes.charCodeAt(i) & 0xFF;
    return new TextDecoder('utf-8').decode(array);
  }

  // ---- Values of the expression language -------------------------------------

  const INT_MIN = -2147483648;
  const INT_MAX = 2147483647;
  const INTEGER_TEXT = /^[ \t\n\v\f\r]*[+-]?[0-9]+$/;
  const FLOAT_TEXT = /^[ \t\n\v\f\r]*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?$/;
  const FLOAT_PREFIX = /^[ \t\n\v\f\r]*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?/;
  const INTEGER_PREFIX = /^[ \t\n\v\f\r]*[+-]?[0-9]+/;

  function isInteger(text) { return text === '' || INTEGER_TEXT.test(text); }
  function isFloat(text) { return FLOAT_TEXT.test(text); }
  function typeOf(text) { return isInteger(text) ? 0 : (isFloat(text) ? 1 : 2); }

  // Like atol: the leading decimal integer, clamped to 32 bits; 0 without one.
  function toInt(text) {
    const match = INTEGER_PREFIX.exec(text);
    if (!match) return 0;
    const value = Number(match[0].trim());
    if (value < INT_MIN) return INT_MIN;
    if (value > INT_MAX) return INT_MAX;
    return value;
  }

  function toFloat(text) {
    const match = FLOAT_PREFIX.exec(text);
    return match ? Number(match[0].trim()) : 0;
  }

  function wrap(value) { return Number(BigInt.asIntN(32, BigInt(value))); }
  function formatInt(value) { return String(value); }

  // printf("%f"): six decimals, ties rounded to even on the exact binary value.
  function formatFloat(x) {
    if (Number.isNaN(x)) return '-nan';
    if (x === Infinity) return 'inf';
    if (x === -Infinity) return '-inf';
    const negative = x < 0 || Object.is(x, -0);
    const a = Math.abs(x);
    let text;
    if (a >= 1e21) {
      text = BigInt(a).toString() + '.000000';
    } else {
      text = a.toFixed(6);
      if (Number.isInteger(a * 128)) {
        const seven = a.toFixed(7);
        if (seven.endsWith('5')) {
          const down = seven.slice(0, -1);
          const lastDigit = Number(down[down.length - 1]);
          text = lastDigit % 2 === 0 ? down : text;
        }
      }
    }
    return (negative ? '-' : '') + text;
  }

  function truth(b) { return b ? '1' : '0'; }

  function compareBytes(a, b) { return a < b ? -1 : (a > b ? 1 : 0); }

  function compare(op, order) {
    switch (op) {
      case '%': return order === 0;
      case '&': return order !== 0;
      case '\'': return order < 0;
      case '(': return order > 0;
      case ')': return order <= 0;
      case '*': return order >= 0;
    }
    return false;
  }

  // ---- Functions ------------------------------------------------------------------

  const ARGS = { '<': 1, '=': 0, '?': 1, '@': 1, 'A': 1, 'B': 1, 'C': 1, 'D': 1, 'E': 1, 'F': 1,
    'G': 1, 'H': 1, 'J': -1, 'K': -1, 'L': -1, 'M': -1, 'N': -1, 'O': -1, 'P': 0, 'Q': 0,
    'R': 1, 'S': 3, 'T': 2, 'U': 2, 'V': 3, 'W': 1 };
  const MATH = { '?': Math.acos, '@': Math.asin, 'A': Math.atan, 'B': Math.sin, 'C': Math.ceil,
    'D': Math.cos, 'E': Math.sqrt, 'F': Math.floor, 'G': Math.log, 'H': Math.tan };
  const DAY_NAMES = ['Sunday', 'Monday', 'Tuesday', 'Wednesday', 'Thursday', 'Friday', 'Saturday'];
  const MONTH_NAMES = ['January', 'February', 'March', 'April', 'May', 'June', 'July', 'August',
    'September', 'October', 'November', 'December'];

  function two(n) { return (n < 10 ? '0' : '') + n; }

  function timeText(code, shortForm, now) {
    const h12 = now.getHours() % 12 === 0 ? 12 : now.getHours() % 12;
    const ampm = now.getHours() < 12 ? 'AM' : 'PM';
    switch (code) {
      case 'J': return shortForm
        ? two(now.getMonth() + 1) + '/' + two(now.getDate()) + '/' + two(now.getFullYear() % 100)
        : DAY_NAMES[now.getDay()] + ', ' + MONTH_NAMES[now.getMonth()] + ' ' + now.getDate() + ', ' + now.getFullYear();
      case 'K': return shortForm ? two(now.getDate()) : DAY_NAMES[now.getDay()];
      case 'L': return shortForm ? two(now.getMonth() + 1) : MONTH_NAMES[now.getMonth()];
      case 'M': return shortForm ? two(now.getFullYear() % 100) : String(now.getFullYear());
      case 'N': return shortForm
        ? two(h12) + ':' + two(now.getMinutes()) + ':' + two(now.getSeconds()) + ' ' + ampm
        : two(now.getHours()) + ':' + two(now.getMinutes()) + ':' + two(now.getSeconds());
      case 'O': return shortForm ? two(h12) : two(now.getHours());
      case 'P': return two(now.getMinutes());
      case 'Q': return two(now.getSeconds());
    }
    return '';
  }

  function tokenOf(text, delimiters, number) {
    const wanted = toInt(number);
    if (wanted < 0) return '';
    text = text.split('\0')[0];
    delimiters = delimiters.split('\0')[0];
    let index = 0;
    let position = 0;
    while (position < text.length) {
      while (position < text.length && delimiters.indexOf(text[position]) >= 0) ++position;
      if (position >= text.length) break;
      let end = position;
      while (end < text.length && delimiters.indexOf(text[end]) < 0) ++end;
      if (index === wanted) return text.slice(position, end);
      ++index;
      position = end;
    }
    return '';
  }

  // ---- Evaluation of the coded form ---------------------------------------------

  const MAX_NESTING = 200;
  const LEVELS = ['', '#$', '%&', '\'()*', '+,', '-./'];

  // Evaluates a coded expression over the variable tables; returns the value text.
  // Errors leave empty texts in place of the failing parts, as the studio's own
  // evaluator does; they are counted in `errors`.
  class Evaluator {
    constructor(tables, random) {
      this.tables = tables;
      this.random = random;
      this.errors = 0;
    }

    run(coded) {
      this.text = coded;
      this.position = 0;
      this.depth = 0;
      this.errors = 0;
      this.next();
      const value = this.expression();
      if (this.token !== '') this.errors++;
      return value;
    }

    next() {
      this.token = this.position < this.text.length ? this.text[this.position++] : '';
    }

    fail() { this.errors++; return ''; }

    expression() {
      if (this.depth >= MAX_NESTING) return this.fail();
      ++this.depth;
      const value = this.binary(1);
      --this.depth;
      return value;
    }

    binary(level) {
      if (level > 5) return this.unary();
      let left = this.binary(level + 1);
      while (this.token !== '' && LEVELS[level].indexOf(this.token) >= 0) {
        const op = this.token;
        this.next();
        const right = this.binary(level + 1);
        left = this.applyBinary(op, left, right);
      }
      return left;
    }

    unary() {
      if (this.token !== ',' && this.token !== '0') return this.power();
      const op = this.token;
      this.next();
      const operand = this.power();
      const type = typeOf(operand);
      if (op === ',' && type === 0) return formatInt(wrap(-toInt(operand)));
      if (op === ',' && type === 1) return formatFloat(-toFloat(operand));
      if (op === '0' && type === 0) return truth(toInt(operand) === 0);
      return this.fail();
    }

    power() {
      let base = this.bracket();
      while (this.token === '1') {
        this.next();
        const exponent = this.bracket();
        const type = Math.max(typeOf(base), typeOf(exponent));
        if (type === 0) {
          const r = Math.pow(toInt(base), toInt(exponent));
          base = formatInt(Number.isNaN(r) ? 0 : (r <= INT_MIN ? INT_MIN : (r >= INT_MAX ? INT_MAX : Math.trunc(r))));
        } else if (type === 1) {
          base = formatFloat(Math.pow(toFloat(base), toFloat(exponent)));
        } else {
          base = this.fail();
        }
      }
      return base;
    }

    bracket() {
      if (this.token !== '2') return this.primary();
      this.next();
      const value = this.expression();
      if (this.token !== '3') return this.fail();
      this.next();
      return value;
    }

    primary() {
      const t = this.token;
      if (t === '_') return this.constant();
      if (t === 'e' || t === 'f' || t === 'g') return this.variable(t.charCodeAt(0) - 101);
      if (t !== '' && ARGS.hasOwnProperty(t)) return this.call(t);
      return this.fail();
    }

    constant() {
      let value = '';
      let previous = '_';
      let closed = false;
      while (this.position < this.text.length) {
        const c = this.text[this.position++];
        if (c === '_' && previous !== '\\') { closed = true; break; }
        if (c === '\'' && this.text[this.position] === '\'') {
          value += '"';
          ++this.position;
        } else {
          value += c;
        }
        previous = c;
      }
      if (!closed) this.errors++;
      this.next();
      return value;
    }

    variable(table) {
      if (this.position >= this.text.length) { this.next(); return this.fail(); }
      const index = (this.text.charCodeAt(this.position++) & 0xFF) - 35;
      this.next();
      if (index < 0 || index >= SLOT_COUNT) return this.fail();
      return this.tables[table][index];
    }

    call(code) {
      this.next();
      if (this.token !== '2') return this.fail();
      this.next();
      let wanted = ARGS[code];
      if (wanted < 0) wanted = this.token === '3' ? 0 : 1;
      const args = ['', '', ''];
      for (let i = 0; i < wanted; ++i) {
        if (i > 0) {
          if (this.token !== 'd') return this.fail();
          this.next();
        }
        args[i] = this.expression();
      }
      const result = this.apply(code, args, wanted);
      if (this.token !== '3') return this.fail();
      this.next();
      return result;
    }

    apply(code, args, count) {
      if (MATH[code]) return formatFloat(MATH[code](toFloat(args[0])));
      switch (code) {
        case '<': {
          const type = typeOf(args[0]);
          if (type === 0) { const v = toInt(args[0]); return formatInt(v < 0 ? wrap(-v) : v); }
          if (type === 1) return formatFloat(Math.abs(toFloat(args[0])));
          return this.fail();
        }
        case '=': return formatFloat(this.random());
        case 'R': { const b = toInt(args[0]) & 0xFF; return b === 0 ? '' : String.fromCharCode(b); }
        case 'S': return tokenOf(args[0], args[1], args[2]);
        case 'T': return toInt(args[1]) < 0 ? '' : args[0].slice(0, toInt(args[1]));
        case 'U': {
          const n = toInt(args[1]);
          if (n < 0) return '';
          return n >= args[0].length ? args[0] : args[0].slice(args[0].length - n);
        }
        case 'V': {
          const first = Math.max(0, toInt(args[1]));
          if (first >= args[0].length) return '';
          return args[0].substr(first, Math.max(0, toInt(args[2])));
        }
        case 'W': return formatInt(args[0].length);
      }
      return toBytes(timeText(code, count > 0 && args[0] === '1', new Date()));
    }

    applyBinary(op, left, right) {
      const type = Math.max(typeOf(left), typeOf(right));
      if (type === 0) {
        const a = toInt(left);
        const b = toInt(right);
        switch (op) {
          case '#': return truth(a !== 0 && b !== 0);
          case '$': return truth(a !== 0 || b !== 0);
          case '+': return formatInt(wrap(a + b));
          case ',': return formatInt(wrap(a - b));
          case '-': return formatInt(Number(BigInt.asIntN(32, BigInt(a) * BigInt(b))));
          case '.': return formatInt(b === 0 ? 0 : wrap(Math.trunc(a / b)));
          case '/': return formatInt(b === 0 ? 0 : a % b);
        }
        return truth(compare(op, a < b ? -1 : (a > b ? 1 : 0)));
      }
      if (type === 1) {
        const a = toFloat(left);
        const b = toFloat(right);
        switch (op) {
          case '+': return formatFloat(a + b);
          case ',': return formatFloat(a - b);
          case '-': return formatFloat(a * b);
          case '.': return formatFloat(a / b);
          case '#': case '$': case '/': return this.fail();
        }
        if (Number.isNaN(a) || Number.isNaN(b)) return truth(op === '&');
        return truth(compare(op, a < b ? -1 : (a > b ? 1 : 0)));
      }
      if (op === '+') return left + right;
      if ('%&\'()*'.indexOf(op) >= 0) return truth(compare(op, compareBytes(left, right)));
      return this.fail();
    }
  }

  // ---- Records -------------------------------------------------------------------

  // Splits an event's text into items: records (with their parameters), jumps
  // ("$" and a position) and ends ("#"). Records and jumps carry the position
  // numbers that Conditions and jumps refer to.
  function parseGraph(text) {
    const items = [];
    const positions = [];
    let i = 0;

    function readParameter() {
      let value = '';
      while (i < text.length) {
        const c = text[i];
        if (c === '\\' && (text[i + 1] === '|' || text[i + 1] === '~')) {
          value += text[i + 1];
          i += 2;
        } else if (c === '\\' && text[i + 1] === '\\' && (text[i + 2] === '|' || text[i + 2] === '~')) {
          value += '\\';
          i += 2;
        } else if (c === '|' || c === '~') {
          ++i;
          return { value: value, last: c === '|' };
        } else {
          value += c;
          ++i;
        }
      }
      return { value: value, last: true };
    }

    while (i < text.length) {
      const c = text[i];
      if (c === '#') {
        items.push({ kind: 'end' });
        ++i;
        continue;
      }
      if (c === '$') {
        ++i;
        const target = parseInt(readParameter().value, 10);
        positions.push(items.length);
        items.push({ kind: 'jump', target: target });
        continue;
      }
      let object = 0;
      if (c === '!') {
        object = text.charCodeAt(i + 1) - 35;
        i += 2;
      }
      const type = text.charCodeAt(i++) - 35;
      const params = [];
      for (;;) {
        const p = readParameter();
        params.push(p.value);
        if (p.last) break;
      }
      positions.push(items.length);
      items.push({ kind: 'record', object: object, type: type, params: params });
    }
    return { items: items, positions: positions };
  }

  // ---- Clock ---------------------------------------------------------------------

  // Every timed thing of the runtime (pauses, timers, frames, path steps) is a
  // task in one queue ordered by due time; the clock runs them in order, so a
  // virtual clock plays a page exactly as the browser's clock does.
  class Clock {
    constructor() {
      this.now = 0;
      this.queue = [];
      this.sequence = 0;
      this.renderers = new Set();
    }

    at(time, task) {
      const entry = { time: Math.max(time, this.now), seq: this.sequence++, task: task, cancelled: false };
      let lo = 0;
      let hi = this.queue.length;
      while (lo < hi) {
        const mid = (lo + hi) >> 1;
        const q = this.queue[mid];
        if (q.time < entry.time || (q.time === entry.time && q.seq < entry.seq)) lo = mid + 1; else hi = mid;
      }
      this.queue.splice(lo, 0, entry);
      return entry;
    }

    after(delay, task) { return this.at(this.now + Math.max(0, delay), task); }

    // Runs what is due by time. Tasks that schedule each other without a delay (a
    // Timer or a Pause of 0, an event that raises itself) would keep the clock at
    // one instant for ever: after MAX_RUNS_PER_ADVANCE tasks the clock stays where
    // it got to and the rest runs at the next advance, so that the page answers.
    advanceTo(time) {
      let runs = 0;
      while (this.queue.length > 0 && this.queue[0].time <= time) {
        if (++runs > MAX_RUNS_PER_ADVANCE) break;
        const entry = this.queue.shift();
        this.now = entry.time;
        if (!entry.cancelled) {
          try { entry.task(); } catch (e) { console.error(e); }
        }
      }
      if (runs <= MAX_RUNS_PER_ADVANCE) this.now = Math.max(this.now, time);
      this.renderers.forEach(function (object) { object.render(); });
    }
  }

  const clock = new Clock();
  const registry = [];

  // Deterministic random numbers for the virtual clock, Math.random otherwise.
  let seed = 12345;
  function seededRandom() {
    seed = (Math.imul(seed, 1103515245) + 12345) >>> 0;
    return ((seed >>> 8) & 0x7FFF) / 32767;
  }
  const virtual = !!window.TeskVirtualClock;
  const random = virtual ? seededRandom : Math.random;

  // ---- Audio ---------------------------------------------------------------------

  // Samples of a Sun audio file (8000 Hz, mono, µ-law) as 8-bit unsigned values, or
  // null when the header is refused.
  function decodeAu(bytes) {
    if (bytes.length < 24) return null;
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    const headerSize = view.getUint32(4);
    if (view.getUint32(0) !== 0x2E736E64 || headerSize < 24 || view.getUint32(12) !== 1
      || view.getUint32(16) !== 8000 || view.getUint32(20) !== 1 || headerSize > bytes.length) return null;
    const T = [0, 132, 396, 924, 1980, 4092, 8316, 16764];
    const out = new Uint8Array(bytes.length - headerSize);
    for (let i = 0; i < out.length; ++i) {
      const u = ~bytes[headerSize + i] & 0xFF;
      const e = (u >> 4) & 7;
      const v = T[e] + ((u & 15) << (e + 3));
      const value = (u & 0x80) ? -v : v;
      out[i] = ((value >> 8) & 0xFF) ^ 0x80;
    }
    return out;
  }

  let audioContext = null;
  function context() {
    if (!audioContext) {
      const Ctor = window.AudioContext || window.webkitAudioContext;
      if (!Ctor) return null;
      audioContext = new Ctor();
    }
    return audioContext;
  }

  // Browsers do not let a page opened from a file read other files: its sounds
  // stay silent, which the console says once.
  let toldOfLocalSounds = false;
  function tellOfLocalSounds(url) {
    if (toldOfLocalSounds || new URL(url, document.baseURI).protocol !== 'file:') return;
    toldOfLocalSounds = true;
    console.warn('Tesk: the sounds of a page opened from a file cannot be read by the browser; ' +
                 'serve the page over http to hear them.');
  }

  class Sound {
    constructor(url) {
      this.url = url;
      this.samples = null;
      this.source = null;
      this.ready = fetch(url).then(function (r) {
        if (!r.ok) throw new Error(r.status);
        return r.arrayBuffer();
      }).then((buffer) => {
        this.samples = decodeAu(new Uint8Array(buffer));
      }).catch(() => {
        this.samples = null;
        try { tellOfLocalSounds(url); } catch (e) { /* not a URL */ }
      }).then(() => { this.settled = true; });
    }

    // A sound asked for before its file has loaded starts once it has.
    play(loop) {
      this.stop();
      if (!this.settled) {
        const request = this.request = { loop: loop };
        this.ready.then(() => { if (this.request === request) this.play(loop); });
        return;
      }
      const ctx = context();
      if (!ctx || !this.samples || this.samples.length === 0) return;
      const buffer = ctx.createBuffer(1, this.samples.length, 8000);
      const data = buffer.getChannelData(0);
      for (let i = 0; i < this.samples.length; ++i) data[i] = (this.samples[i] - 128) / 128;
      const source = ctx.createBufferSource();
      source.buffer = buffer;
      source.loop = !!loop;
      source.connect(ctx.destination);
      source.start();
      this.source = source;
    }

    stop() {
      this.request = null;
      if (this.source) {
        try { this.source.stop(); } catch (e) { /* already ended */ }
        this.source = null;
      }
    }
  }

  // ---- Page helpers --------------------------------------------------------------

  // A file name of the page as a URL: relative names against the page, full paths
  // of a preview page as file paths.
  // Resources lie where the CODEBASE points (the studio's "Server Path"), else
  // beside the page.
  function resourceUrl(name, codeBase) {
    const path = name.replace(/\\/g, '/');
    if (/^[a-z][a-z0-9+.-]*:\/\//i.test(path)) return path;
    const encoded = path.split('/').map(encodeURIComponent).join('/');
    let base = document.baseURI;
    if (codeBase) base = new URL(codeBase.replace(/\/?$/, '/'), document.baseURI).href;
    return new URL(encoded, base).href;
  }

  // One image element per file for the whole page: objects that show the same
  // files share their decoded pictures.
  const imageCache = new Map();
  function imageOf(url) {
    let image = imageCache.get(url);
    if (!image) {
      image = new Image();
      image.src = url;
      imageCache.set(url, image);
    }
    return image;
  }

  function splitList(text) { return text === '' ? [] : text.split('|'); }

  // ---- Threads -------------------------------------------------------------------

  // One run of an event graph: walks the items from the start, waits in pauses.
  class Thread {
    constructor(object, graph) {
      this.object = object;
      this.graph = graph;
      this.pc = 0;
      this.alive = true;
      this.pending = null;
    }

    kill() {
      this.alive = false;
      if (this.pending) this.pending.cancelled = true;
      this.object.threads.delete(this);
    }

    goTo(position) {
      const index = this.graph.positions[position];
      this.pc = index === undefined ? this.graph.items.length : index;
    }

    run() {
      let steps = 0;
      while (this.alive && this.pc < this.graph.items.length) {
        if (++steps > 10000) {
          // A loop without a pause: go on at the next tick instead of freezing the page.
          this.pending = clock.after(1, () => this.run());
          return;
        }
        const item = this.graph.items[this.pc];
        if (item.kind === 'end') break;
        if (item.kind === 'jump') { this.goTo(item.target); continue; }
        const target = item.object === 0 ? this.object : this.object.inserted(item.object);
        if (item.type === 2) {
          const holds = target ? target.holds(item.params[0]) : false;
          if (holds) ++this.pc; else {
            const next = parseInt(item.params[1], 10);
            if (next < 0 || Number.isNaN(next)) break;
            this.goTo(next);
          }
          continue;
        }
        ++this.pc;
        if (!target) continue;
        const wait = target.perform(item, this);
        if (wait === 'stop') return;
        if (wait !== undefined) {
          if (typeof wait === 'number') {
            this.pending = clock.after(wait, () => { this.pending = null; this.run(); });
          }
          return;
        }
      }
      this.kill();
    }

    resume() {
      if (this.alive) clock.after(0, () => this.run());
    }
  }

  // ---- The played object -----------------------------------------------------------

  class TeskObject {
    constructor(element) {
      this.element = element;
      this.params = {};
      const params = element.getElementsByTagName('param');
      for (let i = 0; i < params.length; ++i) {
        const name = params[i].getAttribute('name');
        if (name !== null) this.params[name.toLowerCase()] = toBytes(params[i].getAttribute('value') || '');
      }
      this.name = this.param('name');
      this.width = parseInt(element.getAttribute('width'), 10) || 0;
      this.height = parseInt(element.getAttribute('height'), 10) || 0;
      this.objects = splitList(this.param('Ovixs'));
      this.tables = [[], [], []];
      for (let t = 0; t < 3; ++t) for (let i = 0; i < SLOT_COUNT; ++i) this.tables[t].push('0');
      this.tables[2][SYS.pi] = '3.141593';
      this.evaluator = new Evaluator(this.tables, random);
      this.graphs = [];
      for (let e = 0; e < EVENT_NAMES.length; ++e) {
        const text = this.param(EVENT_NAMES[e]);
        this.graphs.push(text === '' ? null : parseGraph(text));
      }
      this.threads = new Set();
      this.timers = new Map();
      this.codeBase = element.getAttribute('codebase') || '';
      this.sounds = splitList(this.param('Audio')).map((n) => new Sound(resourceUrl(fromBytes(n), this.codeBase)));
      this.images = splitList(this.param('Images')).map((n) => {
        const image = imageOf(resourceUrl(fromBytes(n), this.codeBase));
        image.addEventListener('load', () => { this.dirty = true; });
        return image;
      });
      this.background = { colour: null, image: -1, fit: false };
      this.border = null;
      this.frames = null;
      this.path = null;
      this.x = 0;
      this.y = 0;
      this.visible = true;
      this.dirty = true;
      this.buttons = 0;
      this.buildView();
    }

    param(name) {
      const value = this.params[name.toLowerCase()];
      return value === undefined ? '' : value;
    }

    buildView() {
      const element = this.element;
      for (let node = element.firstChild; node;) {
        const next = node.nextSibling;
        if (!(node.nodeType === 1 && node.tagName.toLowerCase() === 'param')) element.removeChild(node);
        node = next;
      }
      element.style.display = 'inline-block';
      element.style.verticalAlign = 'top';
      const canvas = document.createElement('canvas');
      canvas.width = this.width;
      canvas.height = this.height;
      canvas.tabIndex = 0;
      canvas.style.display = 'block';
      canvas.style.outline = 'none';
      canvas.setAttribute('aria-label', fromBytes(this.name));
      element.appendChild(canvas);
      this.canvas = canvas;
      this.context2d = canvas.getContext('2d');
      const status = document.createElement('div');
      status.className = 'tesk-status';
      status.style.cssText = 'font:12px sans-serif;min-height:15px;width:' + this.width + 'px;'
        + 'white-space:nowrap;overflow:hidden;text-overflow:ellipsis';
      element.appendChild(status);
      this.statusLine = status;
      this.listen();
    }

    inserted(pageIndex) {
      const name = this.objects[pageIndex - 1];
      if (name === undefined) return null;
      for (const object of registry) if (object.name === name) return object;
      return null;
    }

    expand(text) {
      let out = '';
      for (let i = 0; i < text.length; ++i) {
        const c = text[i];
        if (c === '\\' && (text[i + 1] === '{' || text[i + 1] === '}')) {
          out += text[++i];
        } else if (c === '{') {
          const end = text.indexOf('}', i + 1);
          const coded = text.slice(i + 1, end < 0 ? text.length : end);
          const value = this.evaluator.run(coded);
          if (this.evaluator.errors === 0) out += value;
          i = end < 0 ? text.length : end;
        } else if (c === '\'' && text[i + 1] === '\'') {
          out += '"';
          ++i;
        } else {
          out += c;
        }
      }
      return out;
    }

    evaluate(coded) { return this.evaluator.run(coded); }
    // A Condition holds when its value is a number other than 0.
    holds(coded) {
      const value = this.evaluate(coded);
      const type = typeOf(value);
      return (type === 0 && toInt(value) !== 0) || (type === 1 && toFloat(value) !== 0);
    }

    number(text) { return toInt(this.expand(text)); }

    // ---- Events ----

    fire(event, setup) {
      if (setup) setup(this.tables[2]);
      const graph = this.graphs[event];
      if (!graph || graph.items.length === 0) return;
      const thread = new Thread(this, graph);
      this.threads.add(thread);
      thread.run();
    }

    start() {
      clock.renderers.add(this);
      this.fire(EV.enter);
      const waits = this.images.map(function (image) {
        return image.complete ? Promise.resolve() : new Promise(function (resolve) {
          image.addEventListener('load', resolve);
          image.addEventListener('error', resolve);
        });
      }).concat(this.sounds.map(function (s) { return s.ready; }));
      this.ready = Promise.all(waits).then(() => {
        this.dirty = true;
        clock.after(0, () => this.fire(EV.loaded));
      });
    }

    // button: the one to report; the event's own by default.
    setMouse(event, button) {
      const rect = this.canvas.getBoundingClientRect();
      const x = Math.round(event.clientX - rect.left);
      const y = Math.round(event.clientY - rect.top);
      const reported = button !== undefined ? button : event.button === undefined ? 0 : event.button;
      return (vars) => {
        vars[SYS.mouseX] = String(x);
        vars[SYS.mouseY] = String(y);
        vars[SYS.mouseButton] = String(reported);
      };
    }

    // The button a drag is made with: the lowest of those pressed on the object.
    dragButton() {
      for (let button = 0; button < 5; ++button) if (this.buttons & (1 << button)) return button;
      return 0;
    }

    listen() {
      const canvas = this.canvas;
      const caught = (handler) => (e) => {
        if (!virtual) clock.advanceTo(performance.now() - startTime);
        handler(e);
      };
      const on = (type, handler) => canvas.addEventListener(type, caught(handler));
      // A press on the object owns the mouse until its buttons are released, as an
      // applet's did: the drag goes on and the release is reported where they happen.
      const outside = {
        move: caught((e) => {
          if (e.target !== canvas && this.buttons) this.fire(EV.drag, this.setMouse(e, this.dragButton()));
        }),
        up: caught((e) => {
          if (e.target === canvas || !(this.buttons & (1 << e.button))) return;
          this.buttons &= ~(1 << e.button);
          this.fire(EV.up, this.setMouse(e));
          if (!this.buttons) untrack();
        }),
      };
      let tracking = false;
      const track = () => {
        if (tracking) return;
        tracking = true;
        window.addEventListener('mousemove', outside.move, true);
        window.addEventListener('mouseup', outside.up, true);
      };
      const untrack = () => {
        tracking = false;
        window.removeEventListener('mousemove', outside.move, true);
        window.removeEventListener('mouseup', outside.up, true);
      };
      on('mousedown', (e) => {
        this.buttons |= 1 << e.button;
        canvas.focus();
        track();
        this.fire(EV.down, this.setMouse(e));
      });
      on('mouseup', (e) => {
        this.buttons &= ~(1 << e.button);
        if (!this.buttons) untrack();
        this.fire(EV.up, this.setMouse(e));
        if (e.button === 0) this.followFrameUrl();
      });
      on('mousemove', (e) => {
        if (this.buttons) this.fire(EV.drag, this.setMouse(e, this.dragButton()));
        else this.fire(e.buttons ? EV.drag : EV.move, this.setMouse(e));
        this.showFrameUrl();
      });
      on('mouseenter', (e) => this.fire(EV.mouseEnter, this.setMouse(e)));
      on('mouseleave', (e) => {
        this.hideFrameUrl();
        this.fire(EV.mouseExit, this.setMouse(e));
      });
      on('dblclick', (e) => this.fire(EV.dblClick, this.setMouse(e)));
      // The right button is the author's when the object answers presses.
      canvas.addEventListener('contextmenu', (e) => {
        if (this.graphs[EV.down] || this.graphs[EV.up]) e.preventDefault();
      });
      on('keydown', (e) => {
        const code = keyCode(e);
        if (code === null) return;
        if (this.graphs[EV.key] && e.key !== 'Tab') e.preventDefault();
        this.fire(EV.key, (vars) => { vars[SYS.key] = String(code); });
      });
    }

    // ---- Actions ----

    // Runs one record; returns undefined to go on, a number of milliseconds to
    // wait, 'hold' when the thread is resumed later, or 'stop'.
    perform(item, thread) {
      const p = item.params;
      switch (item.type) {
        case 3: {
          const url = fromBytes(this.expand(p[0]));
          const target = fromBytes(this.expand(p[1] || '')) || '_self';
          Tesk.navigate(url, target);
          return undefined;
        }
        case 4: {
          const id = toInt(p[0]);
          const old = this.timers.get(id);
          if (old) old.cancelled = true;
          this.timers.set(id, clock.after(toInt(p[1]), () => {
            this.timers.delete(id);
            this.fire(EV.timer, (vars) => { vars[SYS.timer] = String(id); });
          }));
          return undefined;
        }
        case 5: return this.assign(p, thread);
        case 6: return Math.max(0, toInt(p[0]));
        case 7: {
          const n = toInt(p[0]);
          // The event's graph runs when this one stops or pauses.
          if (n >= EVENT_TOTAL) {
            clock.after(0, () => this.fire(EV.user, (vars) => { vars[SYS.event] = String(n - EVENT_TOTAL + 1); }));
          } else if (n >= 0) {
            clock.after(0, () => this.fire(n));
          }
          return undefined;
        }
        case 8: {
          const sound = this.soundOf(toInt(p[1]));
          if (sound) {
            if (toInt(p[0]) === 0) sound.play(toInt(p[2]) !== 0); else sound.stop();
          }
          return undefined;
        }
        case 9: Tesk.output(this, toInt(p[0]), fromBytes(this.expand(p[1]))); return undefined;
        case 10:
          this.visible = toInt(p[0]) !== 0;
          this.canvas.style.visibility = this.visible ? 'visible' : 'hidden';
          return undefined;
        case 11: {
          const own = this.threads.has(thread);
          for (const t of Array.from(this.threads)) if (t !== thread) t.kill();
          if (own) { thread.kill(); return 'stop'; }
          return undefined;
        }
        case 12: this.canvas.style.cursor = CURSORS[toInt(p[0])] || 'default'; return undefined;
        case 20:
          this.background = { fit: toInt(p[0]) !== 0, colour: rgb(p[1], p[2], p[3]), image: toInt(p[4]) };
          this.dirty = true;
          return undefined;
        case 21: this.startFrames(p); return undefined;
        case 22: this.controlFrames(toInt(p[0]), toInt(p[1] || '0')); return undefined;
        case 23: this.startPath(p); return undefined;
        case 24: this.controlPath(toInt(p[0]), toInt(p[1] || '0')); return undefined;
        case 25:
          this.border = { colour: [toInt(p[0]), toInt(p[1]), toInt(p[2])], style: toInt(p[3]),
            edges: toInt(p[4]), width: Math.max(0, toInt(p[5])) };
          this.dirty = true;
          return undefined;
      }
      return undefined;
    }

    soundOf(index) { return this.sounds[index] || null; }

    assign(p, thread) {
      const flags = toInt(p[0]);
      const table = flags & 3;
      const index = toInt(p[1]);
      if (table > 2 || index < 0 || index >= SLOT_COUNT) return undefined;
      if ((flags & 4) === 0) {
        this.tables[table][index] = this.evaluate(p[2]);
        return undefined;
      }
      const url = resourceUrl(fromBytes(this.expand(p[2])), this.codeBase);
      fetch(url).then((r) => (r.ok ? r.arrayBuffer() : new ArrayBuffer(0)))
        .catch(() => new ArrayBuffer(0))
        .then((buffer) => {
          const bytes = new Uint8Array(buffer);
          let text = '';
          for (let i = 0; i < bytes.length; ++i) text += String.fromCharCode(bytes[i]);
          this.tables[table][index] = text;
          thread.resume();
        });
      return 'hold';
    }

    // ---- Frames ----

    startFrames(p) {
      const frames = [];
      for (let i = 4; i + 2 < p.length; i += 3) {
        frames.push({ image: toInt(p[i]), audio: toInt(p[i + 1]), url: p[i + 2] || '' });
      }
      if (this.frames && this.frames.task) this.frames.task.cancelled = true;
      this.frames = { list: frames, loops: toInt(p[0]), duration: Math.max(1, toInt(p[1])),
        statusUrl: toInt(p[3]) !== 0, index: 0, loop: 0, paused: false, task: null };
      this.showFrame(0);
    }

    showFrame(index) {
      const f = this.frames;
      if (!f || f.list.length === 0) return;
      f.index = index;
      this.dirty = true;
      const frame = f.list[index];
      if (frame.audio > 0) {
        const sound = this.soundOf(frame.audio - 1);
        if (sound) sound.play(false);
      }
      this.scheduleFrame();
    }

    scheduleFrame() {
      const f = this.frames;
      if (f.task) f.task.cancelled = true;
      f.task = null;
      if (f.paused) return;
      f.task = clock.after(f.duration, () => {
        f.task = null;
        let next = f.index + 1;
        if (next >= f.list.length) {
          f.loop++;
          if (f.loops > 0 && f.loop >= f.loops) {
            this.fire(EV.frameSequence);
            return;
          }
          next = 0;
        }
        this.showFrame(next);
      });
    }

    controlFrames(command, value) {
      const f = this.frames;
      if (!f) return;
      if (command === 0) {
        f.loop = 0;
        f.paused = false;
        this.showFrame(Math.min(Math.max(0, value), f.list.length - 1));
      } else if (command === 1) {
        f.duration = Math.max(1, value);
        if (f.task) this.scheduleFrame();
      } else if (command === 2) {
        f.paused = true;
        if (f.task) { f.task.cancelled = true; f.task = null; }
      } else if (command === 3 && f.paused) {
        f.paused = false;
        this.scheduleFrame();
      }
    }

    currentFrame() {
      const f = this.frames;
      return f && f.list.length > 0 ? f.list[f.index] : null;
    }

    frameImage() {
      const frame = this.currentFrame();
      const image = frame ? this.images[frame.image] : null;
      return image && image.complete && image.naturalWidth > 0 ? image : null;
    }

    followFrameUrl() {
      const frame = this.currentFrame();
      if (frame && frame.url !== '') Tesk.navigate(fromBytes(this.expand(frame.url)), '_self');
    }

    // The URL of the frame under the pointer on the status line; a URL shown
    // here goes again when the frame has none or the pointer leaves, unless the
    // line has shown something else since.
    showFrameUrl() {
      const frame = this.currentFrame();
      if (frame && frame.url !== '' && this.frames.statusUrl) {
        this.shownUrl = fromBytes(this.expand(frame.url));
        Tesk.output(this, 0, this.shownUrl);
      } else {
        this.hideFrameUrl();
      }
    }

    hideFrameUrl() {
      if (this.shownUrl === undefined) return;
      if (this.statusLine.textContent === this.shownUrl) Tesk.output(this, 0, '');
      this.shownUrl = undefined;
    }

    // ---- Paths ----

    spriteSize() {
      const image = this.frameImage();
      return image ? [image.naturalWidth, image.naturalHeight] : [0, 0];
    }

    // How far the sprite can go: random and predefined paths keep it inside the
    // object, whatever size its current frame has.
    room() {
      const [w, h] = this.spriteSize();
      return [Math.max(0, this.width - w), Math.max(0, this.height - h)];
    }

    // A point of the path in pixels; random and predefined paths hold fractions
    // of the room, so that they fit frames that load or change later.
    pixelOf(path, point) {
      if (!path.relative) return point;
      const [maxX, maxY] = this.room();
      return [Math.round(point[0] * maxX), Math.round(point[1] * maxY)];
    }

    // The points of one run of a path.
    pathPoints(path) {
      switch (path.type) {
        case 1: {
          const [maxX, maxY] = this.room();
          const points = [[maxX > 0 ? Math.min(1, this.x / maxX) : 0, maxY > 0 ? Math.min(1, this.y / maxY) : 0]];
          for (let i = 0; i < path.steps; ++i) points.push([random(), random()]);
          return points;
        }
        case 2: {
          const points = [];
          const along = function (kind, s) {
            switch (kind) {
              case 0: return s / PREDEFINED_STEPS;
              case 1: return (PREDEFINED_STEPS - s) / PREDEFINED_STEPS;
              case 2: return 0;
              case 3: return 0.5;
              case 4: return 1;
            }
            return 0;
          };
          for (let s = 0; s <= PREDEFINED_STEPS; ++s) points.push([along(path.horizontal, s), along(path.vertical, s)]);
          if (path.reverse) for (let s = PREDEFINED_STEPS - 1; s >= 0; --s) points.push(points[s]);
          return points;
        }
        case 3: return path.points.slice();
        case 4: return [[this.x, this.y], [this.number(path.xText), this.number(path.yText)]];
      }
      return [];
    }

    startPath(p) {
      const type = toInt(p[3]);
      const path = { loops: toInt(p[0]), duration: Math.max(1, toInt(p[1])), fromLast: toInt(p[2]) !== 0,
        type: type, relative: type === 1 || type === 2, loop: 0, step: 0, paused: false, task: null,
        stepStart: 0, pausedAt: 0 };
      if (path.type === 1) path.steps = Math.max(1, toInt(p[4]));
      if (path.type === 2) { path.vertical = toInt(p[4]); path.horizontal = toInt(p[5]); path.reverse = toInt(p[6]) !== 0; }
      if (path.type === 3) {
        path.points = [];
        for (let i = 4; i + 1 < p.length; i += 2) path.points.push([toInt(p[i]), toInt(p[i + 1])]);
      }
      if (path.type === 4) { path.xText = p[4] || ''; path.yText = p[5] || ''; }
      if (this.path && this.path.task) this.path.task.cancelled = true;
      this.path = path;
      path.points = this.pathPoints(path);
      if (path.points.length === 0) { this.path = null; return; }
      if (path.fromLast && path.type === 3) path.points.unshift([this.x, this.y]);
      if (path.fromLast && path.type === 2) {
        const [maxX, maxY] = this.room();
        path.points.unshift([maxX > 0 ? this.x / maxX : 0, maxY > 0 ? this.y / maxY : 0]);
      }
      this.enterStep(0);
    }

    enterStep(step) {
      const path = this.path;
      path.step = step;
      path.stepStart = clock.now;
      const here = this.pixelOf(path, path.points[step]);
      this.x = here[0];
      this.y = here[1];
      this.dirty = true;
      if (path.task) path.task.cancelled = true;
      path.task = null;
      if (path.paused) return;
      const last = path.points.length - 1;
      if (step >= last) {
        this.endOfRun();
        return;
      }
      this.endStepAfter(path.duration);
    }

    // The step under way ends after delay milliseconds, and the next one begins.
    endStepAfter(delay) {
      const path = this.path;
      const step = path.step;
      path.task = clock.after(delay, () => { path.task = null; this.enterStep(step + 1); });
    }

    endOfRun() {
      const path = this.path;
      path.loop++;
      if (path.type === 4 || (path.loops > 0 && path.loop >= path.loops)) {
        this.fire(EV.pathSequence);
        return;
      }
      // The next run starts at once: a random path from where the object is, the
      // others from their first point.
      if (path.type === 1) path.points = this.pathPoints(path);
      else if (path.fromLast && path.loop === 1) path.points.shift();
      if (path.points.length < 2) {
        // A run without a step takes no time: the object stays at the point, and
        // the runs still counted end at once (an endless path never ends).
        [this.x, this.y] = this.pixelOf(path, path.points[0]);
        this.dirty = true;
        if (path.loops > 0) {
          path.loop = path.loops;
          this.fire(EV.pathSequence);
        }
        return;
      }
      this.enterStep(0);
    }

    // The sprite's position now: between the points of the running step.
    position() {
      const path = this.path;
      if (!path || path.paused || !path.task || path.step >= path.points.length - 1) return [this.x, this.y];
      const a = this.pixelOf(path, path.points[path.step]);
      const b = this.pixelOf(path, path.points[path.step + 1]);
      const t = Math.min(1, (clock.now - path.stepStart) / path.duration);
      return [Math.round(a[0] + (b[0] - a[0]) * t), Math.round(a[1] + (b[1] - a[1]) * t)];
    }

    controlPath(command, value) {
      const path = this.path;
      if (!path) return;
      if (command === 0) {
        path.paused = false;
        path.loop = 0;
        this.enterStep(Math.min(Math.max(0, value), path.points.length - 1));
      } else if (command === 1) {
        const duration = Math.max(1, value);
        if (path.task && !path.paused) {
          // The step under way goes on from where the sprite is, at the new pace.
          const done = Math.min(1, (clock.now - path.stepStart) / path.duration);
          path.task.cancelled = true;
          path.stepStart = clock.now - done * duration;
          this.endStepAfter((1 - done) * duration);
        }
        path.duration = duration;
      } else if (command === 2 && !path.paused) {
        const [x, y] = this.position();
        path.pausedAt = (clock.now - path.stepStart) / path.duration;
        path.paused = true;
        if (path.task) { path.task.cancelled = true; path.task = null; }
        this.x = x;
        this.y = y;
      } else if (command === 3 && path.paused) {
        path.paused = false;
        const step = path.step;
        if (step >= path.points.length - 1) { this.endOfRun(); return; }
        const left = Math.max(0, 1 - path.pausedAt) * path.duration;
        path.stepStart = clock.now - path.pausedAt * path.duration;
        this.endStepAfter(left);
      }
    }

    // ---- Drawing ----

    render() {
      if (!this.dirty && !(this.path && this.path.task)) return;
      this.dirty = false;
      const g = this.context2d;
      g.clearRect(0, 0, this.width, this.height);
      const bg = this.background;
      if (bg.colour) {
        g.fillStyle = bg.colour;
        g.fillRect(0, 0, this.width, this.height);
      }
      const bgImage = this.images[bg.image];
      if (bgImage && bgImage.complete && bgImage.naturalWidth > 0) {
        if (bg.fit) g.drawImage(bgImage, 0, 0, this.width, this.height); else g.drawImage(bgImage, 0, 0);
      }
      const image = this.frameImage();
      if (image) {
        const [x, y] = this.position();
        g.drawImage(image, x, y);
      }
      if (this.border && this.border.width > 0) drawBorder(g, this.width, this.height, this.border);
    }
  }

  function rgb(r, g, b) {
    return 'rgb(' + toInt(r) + ',' + toInt(g) + ',' + toInt(b) + ')';
  }

  function shade(colour, light) {
    return colour.map(function (c) { return light ? c + ((255 - c) >> 1) : c >> 1; });
  }

  // A border of `width` pixels on the chosen edges: Up is raised (light top and
  // left, dark bottom and right), Down sunken, Bump raised outside and sunken
  // inside, Dip the other way round.
  function drawBorder(g, w, h, border) {
    const light = 'rgb(' + shade(border.colour, true).join(',') + ')';
    const dark = 'rgb(' + shade(border.colour, false).join(',') + ')';
    const outer = Math.ceil(border.width / 2);
    const bands = {
      0: [[border.width, true]], 1: [[border.width, false]],
      2: [[outer, true], [border.width - outer, false]], 3: [[outer, false], [border.width - outer, true]],
    }[border.style] || [[border.width, true]];
    let inset = 0;
    for (const [size, raised] of bands) {
      if (size <= 0) continue;
      const lead = raised ? light : dark;
      const trail = raised ? dark : light;
      if (border.edges & 4) { g.fillStyle = lead; g.fillRect(inset, inset, w - 2 * inset, size); }
      if (border.edges & 1) { g.fillStyle = lead; g.fillRect(inset, inset, size, h - 2 * inset); }
      if (border.edges & 8) { g.fillStyle = trail; g.fillRect(inset, h - inset - size, w - 2 * inset, size); }
      if (border.edges & 2) { g.fillStyle = trail; g.fillRect(w - inset - size, inset, size, h - 2 * inset); }
      inset += size;
    }
  }

  // ---- Output ------------------------------------------------------------------------

  let popup = null;

  function showPopup(text) {
    if (!popup) {
      popup = document.createElement('div');
      popup.className = 'tesk-popup';
      popup.setAttribute('role', 'alertdialog');
      popup.style.cssText = 'position:fixed;left:50%;top:30%;transform:translate(-50%,0);z-index:2147483647;'
        + 'background:#fff;color:#000;border:1px solid #444;box-shadow:0 4px 16px rgba(0,0,0,.35);'
        + 'padding:16px 20px;font:14px sans-serif;max-width:80%;white-space:pre-wrap';
      const message = document.createElement('div');
      message.className = 'tesk-popup-text';
      const button = document.createElement('button');
      button.textContent = 'OK';
      button.style.cssText = 'display:block;margin:12px auto 0;min-width:72px';
      button.addEventListener('click', function () { popup.style.display = 'none'; });
      popup.appendChild(message);
      popup.appendChild(button);
      document.body.appendChild(popup);
    }
    popup.firstChild.textContent = text;
    popup.style.display = 'block';
    popup.lastChild.focus();
  }

  function output(object, destination, text) {
    if (destination === 1) {
      console.log(text);
      let log = object.element.querySelector('.tesk-console');
      if (!log) {
        log = document.createElement('pre');
        log.className = 'tesk-console';
        log.style.cssText = 'font:12px monospace;margin:2px 0;max-height:8em;overflow:auto;width:'
          + object.width + 'px;background:#f4f4f4';
        object.element.appendChild(log);
      }
      log.textContent += text + '\n';
      log.scrollTop = log.scrollHeight;
    } else if (destination === 2) {
      showPopup(text);
    } else {
      object.statusLine.textContent = text;
      object.statusLine.title = text;
      try { window.status = text; } catch (e) { /* not writable */ }
    }
  }

  // ---- Start ---------------------------------------------------------------------

  let startTime = performance.now();

  // Takes the applets of the page that are not played yet. They start (PageEnter)
  // once the whole page has been read, so that objects can address each other
  // from their first actions on.
  function scan() {
    const applets = document.getElementsByTagName('applet');
    const started = [];
    for (let i = 0; i < applets.length; ++i) {
      const element = applets[i];
      if (element.teskObject) continue;
      const code = (element.getAttribute('code') || '').trim();
      if (PLAYED_CLASSES.indexOf(code) < 0) continue;
      const object = new TeskObject(element);
      element.teskObject = object;
      registry.push(object);
      started.push(object);
    }
    if (document.readyState === 'loading') pending.push(...started);
    else startEach(started);
    return started;
  }

  const pending = [];
  function startPending() {
    scan();
    const waiting = pending.splice(0);
    startEach(waiting);
  }

  // A fault in one object's start must not keep the others on the page from playing.
  function startEach(objects) {
    for (const object of objects) {
      try { object.start(); } catch (e) { console.error(e); }
    }
  }

  function tick() {
    clock.advanceTo(performance.now() - startTime);
    window.requestAnimationFrame(tick);
  }

  const Tesk = {
    version: '1.0',
    scan: scan,
    objects: registry,
    clock: clock,
    decodeAu: decodeAu,
    parseGraph: parseGraph,
    // Evaluates a coded expression with fresh variable tables; for tests.
    evaluate: function (coded) {
      const tables = [[], [], []];
      for (let t = 0; t < 3; ++t) for (let i = 0; i < SLOT_COUNT; ++i) tables[t].push('0');
      const evaluator = new Evaluator(tables, random);
      return fromBytes(evaluator.run(toBytes(coded)));
    },
    find: function (name) {
      const bytes = toBytes(name);
      return registry.find(function (o) { return o.name === bytes; }) || null;
    },
    ready: function () {
      const started = document.readyState === 'loading'
        ? new Promise(function (resolve) { document.addEventListener('DOMContentLoaded', resolve); }) : Promise.resolve();
      return started.then(function () { return Promise.all(registry.map(function (o) { return o.ready; })); });
    },
    advance: function (ms) { clock.advanceTo(clock.now + ms); },
    navigate: function (url, target) { window.open(url, target); },
    output: output,
  };
  window.Tesk = Tesk;

  // Browsers start sound only after the reader has used the page.
  ['mousedown', 'keydown', 'touchstart'].forEach(function (type) {
    document.addEventListener(type, function () {
      if (audioContext && audioContext.state === 'suspended') audioContext.resume();
    }, true);
  });

  window.addEventListener('pagehide', function () {
    for (const object of registry) object.fire(EV.exit);
  });

  scan();
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', startPending);
  if (!virtual) window.requestAnimationFrame(tick);
})(window, document);
